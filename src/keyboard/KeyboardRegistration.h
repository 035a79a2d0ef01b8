#pragma once

// Installs the keyboards in the window registry:
//   "FullKeyboardWin": target text field (QObject *), callback (std::function<void(const QString &)>);
//                      opens only on phones and tablets ("Android", "IOS"), else answers null
//   "KeyboardWin":     max, min, reset (numbers), callback (std::function<void(double)>)
// Call once at start-up.
class KeyboardRegistration
{
public:
    KeyboardRegistration() = delete;
    static void install();
};
