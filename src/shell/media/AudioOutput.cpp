#include "AudioOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <optional>

namespace {
// The ffmpeg backend of this Qt release crashes; the game plays through GStreamer. This runs
// before main(), so before any media object exists.
struct SelectMediaBackend
{
    SelectMediaBackend()
    {
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
};
const SelectMediaBackend g_selectBackend;
std::optional<bool> g_forced;
}

bool AudioOutput::available()
{
    if (g_forced)
        return *g_forced;
    return !QMediaDevices::audioOutputs().isEmpty();
}

void AudioOutput::forceAvailable(bool available) { g_forced = available; }
void AudioOutput::resetForced() { g_forced.reset(); }
