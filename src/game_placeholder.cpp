// Keeps the game library non-empty while its first modules are written.
namespace velmaran { int gameLibraryVersion() { return 1; } }
