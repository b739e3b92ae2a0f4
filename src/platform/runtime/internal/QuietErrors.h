#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform::runtime::internal {

/// Discards standard error while it lives. The system's sound and display libraries print a page of
/// complaints while SDL tries them in turn, which would bury the one line that tells the player what is wrong.
class QuietErrors {
public:
    QuietErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
    ~QuietErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

} // namespace platform::runtime::internal
