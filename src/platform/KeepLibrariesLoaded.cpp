// Under the sanitizers, shared libraries are never unloaded. The graphics driver leaves a few allocations behind when
// it is unloaded, and an unloaded library can no longer be named in a leak report, so tests/leaks.supp could not pass
// over them.
#ifdef SKERROW_SANITIZE
extern "C" int dlclose(void*) {
    return 0;
}
#endif
