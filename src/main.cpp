// Both programs: velmaran (fullscreen) and velmaran-windowed.
int main() { return 0; }
