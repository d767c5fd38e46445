// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// A fault of the kind tests/valgrind.supp forgives libxcb, made by a program of ours: bytes
// never written handed to writev(). Under memcheck with those suppressions it must still be
// reported (valgrind_suppressions_narrow).
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <memory>

int main() {
    constexpr std::size_t size = 16;
    // Allocated, never written: memcheck takes its bytes for undefined.
    const auto bytes = std::make_unique_for_overwrite<std::array<char, size>>();
    std::array<iovec, 1> vector{{{bytes->data(), size}}};
    const int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return 2;
    }
    const ssize_t written = writev(fd, vector.data(), static_cast<int>(vector.size()));
    close(fd);
    return written == static_cast<ssize_t>(size) ? 0 : 1;
}
