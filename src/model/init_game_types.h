#pragma once
// Readies the types module: its embedded files, the platform layer and the
// lists of the enumerated types. Only the first call does anything.
int initGameTypes();
