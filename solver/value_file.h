// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dravelin {

// The largest value file read, 1 MiB: room for the most values a list may
// hold (kMaxListValues in solver/value_list.h) with long comments, and quick
// to read and check in full.
inline constexpr std::size_t kMaxValueFileBytes = std::size_t{1} << 20;

// Whether a file of `bytes` is refused unread as too large, so that a reader
// that learns the size first (the page) reads nothing of such a file.
inline bool ValueFileTooLarge(std::uint64_t bytes) {
    return bytes > kMaxValueFileBytes;
}

enum class ValueFileFault {
    kNone,
    kCannotOpen,     // missing, no permission, ...
    kNotRegularFile, // a directory, FIFO, device, socket: never read from
    kTooLarge,       // more than kMaxValueFileBytes
    kCannotRead,     // an error while reading
};

struct ValueFile {
    ValueFileFault fault = ValueFileFault::kNone;
    std::string bytes; // the whole content; empty after a fault
};

// The content of the value file at `path`, for ReadValueList. The file is
// opened without waiting (a FIFO without a writer never blocks) and read only
// when it is a regular file of at most kMaxValueFileBytes; one that grows
// past the limit while it is read counts as too large.
ValueFile LoadValueFile(const std::string& path);

} // namespace dravelin
