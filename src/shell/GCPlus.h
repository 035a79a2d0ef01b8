#pragma once

// The memory-collection request behind GlobalConstant::gc. Each request schedules two
// prompts, 50 ms and 100 ms later, and returns at once. Without a garbage collector a prompt
// has nothing to collect (windows free themselves when they leave the display).
class GCPlus
{
public:
    static void clear(bool flag = true);
    // How many prompts have run since start (for tests).
    static int promptCount();
};
