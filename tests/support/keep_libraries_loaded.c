/* For the sanitized window run only (preloaded into the game): libraries that SDL and its helpers
 * open at run time stay loaded to the end. Unloaded, the memory they keep for the life of the
 * process looks leaked to LeakSanitizer (no module holds the pointers any more) and hides what is
 * really ours; loaded, LeakSanitizer sees them as it sees linked libraries. */
int dlclose(void* handle)
{
    (void)handle;
    return 0;
}
