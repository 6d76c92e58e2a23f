// The graphics driver is unloaded with the window, and what it kept would then count as leaks that have no owner.
// Left loaded, it still holds that memory or can at least be named in tests/leaks.supp.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}
#endif
