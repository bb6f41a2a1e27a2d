// The graphics driver keeps some memory in its globals. If it were unloaded with the window, the
// leak check would find that memory unreachable and blame us, so in tests nothing is unloaded.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) { return 0; }
