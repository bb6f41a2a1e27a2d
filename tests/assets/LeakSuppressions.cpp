// Fontconfig keeps its patterns behind offsets rather than pointers, so to the leak checker the
// ones it holds for the life of the process look lost.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
