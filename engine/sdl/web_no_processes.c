/* The browser build has no processes: starting one fails the way a missing program does, so the
   desktop's address opener reports it cleanly (the page installs its own opener anyway). Under node
   (the tests, the node game) getpid() is node's own process id: emscripten's is the same number for
   every process, and temporary folders named after it would collide between tests run in parallel.
   Linked into the engine of the browser build only (engine/CMakeLists.txt). */
#include <emscripten.h>
#include <errno.h>
#include <spawn.h>
#include <unistd.h>

int posix_spawnp(pid_t* pid, const char* file, const posix_spawn_file_actions_t* actions,
                 const posix_spawnattr_t* attributes, char* const argv[], char* const envp[])
{
    (void)pid; (void)file; (void)actions; (void)attributes; (void)argv; (void)envp;
    return ENOSYS;
}

EM_JS(int, marvessa_process_id, (void), {
    return (typeof process !== "undefined" && process.pid) ? process.pid : 42;
});

pid_t getpid(void)
{
    return marvessa_process_id();
}
