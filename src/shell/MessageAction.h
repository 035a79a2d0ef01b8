#pragma once

#include <QVariant>
#include <functional>

// A callback of a message request, an alert's close action or a confirmation's answer.
// It is called with the request's args when the request has them, else without; both
// shapes of callable are accepted.
class MessageAction
{
public:
    MessageAction() = default;
    MessageAction(std::nullptr_t) {}
    template<typename F, typename = std::enable_if_t<std::is_invocable_v<F>>>
    MessageAction(F f) : m_plain(std::move(f)) {}
    template<typename F, typename = std::enable_if_t<!std::is_invocable_v<F> && std::is_invocable_v<F, const QVariant &>>, typename = void>
    MessageAction(F f) : m_withArgs(std::move(f)) {}

    explicit operator bool() const { return bool(m_plain) || bool(m_withArgs); }

    void operator()(const QVariant &args = QVariant()) const
    {
        if (m_withArgs)
            m_withArgs(args);
        else if (m_plain)
            m_plain();
    }

private:
    std::function<void()> m_plain;
    std::function<void(const QVariant &)> m_withArgs;
};
