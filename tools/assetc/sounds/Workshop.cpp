/*
 * Gives each user a folder of its own under the system's temporary directory and removes it with
 * everything in it on destruction. Programs run there one at a time, since each run overwrites the
 * same log.
 */
#include "assetc/sounds/Workshop.h"

#include "assetc/SourceLine.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace assetc {

Workshop::Workshop() {
    std::string name = fs::temp_directory_path() / "assetc-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary folder");
    folder_ = name;
}

Workshop::~Workshop() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string Workshop::run(const std::vector<std::string>& command, const fs::path& source, int line) const {
    // The one extra element stays null, which is how the argument list ends.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i)
        arguments[i] = const_cast<char*>(command[i].c_str());

    const std::string log = path("log");
    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the redirection of standard output, or errors would miss the log.
    posix_spawn_file_actions_adddup2(&redirect, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &redirect, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirect);
    if (error != 0)
        throw SourceError(source, line, "cannot start " + command[0]);

    int status = 0;
    // A status of 0 means a normal exit with code 0; death by a signal fails too.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string printed = readFile(log);
    if (!succeeded)
        throw SourceError(source, line, printed.substr(0, printed.find('\n')));
    return printed;
}

} // namespace assetc
