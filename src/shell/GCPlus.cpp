#include "GCPlus.h"

#include "GameTimer.h"

namespace {
int g_prompts = 0;

void prompt()
{
    // Objects are freed when their owners let go of them; a prompt has nothing to collect.
    ++g_prompts;
}
}

void GCPlus::clear(bool flag)
{
    Q_UNUSED(flag);
    GameTimer::singleShot(50, nullptr, prompt);
    GameTimer::singleShot(100, nullptr, prompt);
}

int GCPlus::promptCount()
{
    return g_prompts;
}
