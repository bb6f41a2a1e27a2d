// What the address sanitizer's leak check needs in a program that loads a graphics driver.

// The driver keeps some memory in its globals. If it were unloaded with the window, that memory
// would look lost, so nothing is unloaded.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) { return 0; }

// GCC 12's runtime guesses where a loaded library keeps its thread-local data. Now and then it
// guesses wrongly, and the check itself crashes.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
