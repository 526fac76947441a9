// dv::Signal<>: a signal without arguments whose listeners are plain
// functions. Each connection gets an id (1, 2, 3, ... per signal, never 0);
// disconnecting clears the function and leaves its slot until the next
// connect, so a listener may disconnect itself while the signal is raised.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace dv {

template <class... Args>
class Signal
{
public:
    using Function = std::function<void(Args...)>;

    std::uint64_t connect(Function function)
    {
        // Not while raising: the loop walks the list by index.
        if (m_raising == 0)
            std::erase_if(m_listeners, [](Listener const& l) { return !l.function; });
        m_listeners.push_back(Listener{++m_lastId, std::move(function)});
        return m_lastId;
    }

    // False when no live listener has that id.
    bool disconnect(std::uint64_t id)
    {
        for (Listener& l : m_listeners) {
            if (l.id == id && l.function) {
                l.function = nullptr;
                return true;
            }
        }
        return false;
    }

    // Calls every live listener in connection order, unless blocked.
    void raise(Args... args) const
    {
        if (m_blocked)
            return;
        struct Raising
        {
            int& depth;
            explicit Raising(int& d) : depth(d) { ++depth; }
            ~Raising() { --depth; }
        } const raising(m_raising);
        // By index, on a copy of each function: a listener may connect
        // others while it runs, which can move the list's storage.
        for (std::size_t i = 0; i < m_listeners.size(); ++i) {
            Function f = m_listeners[i].function;
            if (f)
                f(args...);
        }
    }

    bool isBlocked() const { return m_blocked; }
    // Returns the previous state.
    bool blockSignal(bool block) { return std::exchange(m_blocked, block); }
    void disconnectAll() { m_listeners.clear(); }
    std::size_t listenerCount() const
    {
        std::size_t n = 0;
        for (Listener const& l : m_listeners)
            n += l.function ? 1 : 0;
        return n;
    }

private:
    struct Listener
    {
        std::uint64_t id;
        Function function;
    };
    std::vector<Listener> m_listeners;
    std::uint64_t m_lastId = 0;
    bool m_blocked = false;
    mutable int m_raising = 0;
};

} // namespace dv
