#pragma once

#include <QVariant>
#include <functional>

// The callback argument of a window opened through the window registry. An opener passes
// it as QVariant::fromValue(std::function<...>) of the window's callback shape; a window
// without arguments also takes a std::function<void()>, one with a text or number argument
// also a std::function<void(const QVariant &)>. Anything else (or nothing) gives none.
class RegistryCallback
{
public:
    RegistryCallback() = delete;

    static std::function<void()> plain(const QVariant &v)
    {
        if (v.canConvert<std::function<void()>>())
            return v.value<std::function<void()>>();
        return {};
    }

    template<typename T>
    static std::function<void(T)> withValue(const QVariant &v)
    {
        using Exact = std::function<void(T)>;
        using ByRef = std::function<void(const T &)>;
        using Any = std::function<void(const QVariant &)>;
        if (v.metaType() == QMetaType::fromType<Exact>())
            return v.value<Exact>();
        if (v.metaType() == QMetaType::fromType<ByRef>()) {
            ByRef f = v.value<ByRef>();
            return [f](T x) { f(x); };
        }
        if (v.metaType() == QMetaType::fromType<Any>()) {
            Any f = v.value<Any>();
            return [f](T x) { f(QVariant::fromValue(x)); };
        }
        return {};
    }
};
