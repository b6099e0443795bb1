// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <version>

#include <atomic>
#include <memory>
#include <utility>
#if defined(__cpp_lib_jthread)
#include <stop_token>
#endif

namespace dravelin::compat {

namespace portable {

// The part of std::stop_token and std::stop_source that a long computation
// needs to be asked to stop: a shared flag, set once. No callbacks.
class stop_token {
public:
    stop_token() noexcept = default;
    [[nodiscard]] bool stop_requested() const noexcept {
        return m_flag && m_flag->load(std::memory_order_relaxed);
    }
    [[nodiscard]] bool stop_possible() const noexcept { return m_flag != nullptr; }

private:
    friend class stop_source;
    explicit stop_token(std::shared_ptr<std::atomic<bool>> flag) noexcept
        : m_flag(std::move(flag)) {}
    std::shared_ptr<std::atomic<bool>> m_flag;
};

class stop_source {
public:
    stop_source() : m_flag(std::make_shared<std::atomic<bool>>(false)) {}
    [[nodiscard]] stop_token get_token() const noexcept { return stop_token(m_flag); }
    [[nodiscard]] bool stop_requested() const noexcept {
        return m_flag->load(std::memory_order_relaxed);
    }
    // True for the call that made the request, as with std::stop_source.
    bool request_stop() noexcept { return !m_flag->exchange(true); }

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
};

} // namespace portable

#if defined(__cpp_lib_jthread)
using stop_token = std::stop_token;
using stop_source = std::stop_source;
#else
using portable::stop_source;
using portable::stop_token;
#endif

} // namespace dravelin::compat
