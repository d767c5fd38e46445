// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A fault of the kind tests/valgrind.supp forgives libxcb, made by a program of ours: bytes
// never written handed to writev(). Under memcheck with those suppressions it must still be
// reported (valgrind_suppressions_narrow).
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstddef>
#include <memory>

int main() {
    constexpr std::size_t size = 16;
    const std::unique_ptr<char[]> bytes(new char[size]); // never written
    iovec vector[1] = {{bytes.get(), size}};
    const int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return 2;
    }
    const ssize_t written = writev(fd, vector, 1);
    close(fd);
    return written == static_cast<ssize_t>(size) ? 0 : 1;
}
