/*
 * Synthesizes short effects and looping music as float buffers and writes them as 16-bit mono WAV
 * files. The effects go straight from their generator to the writer, while each track is mixed
 * note by note into a circular buffer, written to a temporary WAV and handed to an external MP3
 * encoder, several of which run side by side. The generators scale their own result to a chosen
 * peak, so the levels inside them matter only relative to each other. The random sources start
 * from fixed seeds, and no state is kept between sounds.
 */
#include "ShellSounds.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QVector>
#include <cmath>
#include <cstdio>

namespace {
// Samples per second. The generators turn time into samples with it and the WAV header declares
// it, so both stay in step when it changes.
constexpr int kRate = 22050;

// A linear congruential generator on 32 bits that relies on unsigned wrap-around. next() uses the
// upper 24 bits and stays below 1, so int(next() * 3) can only be 0, 1 or 2; noise() maps the same
// value to -1 up to just below 1.
struct Rng
{
    quint32 s;
    double next() { s = s * 1664525u + 1013904223u; return double(s >> 8) / double(1u << 24); }
    double noise() { return next() * 2 - 1; }
};

bool writeWav(const QString &path, const QVector<float> &samples)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const quint32 dataBytes = quint32(samples.size() * 2);
    // WAV numbers are little-endian. Writing the bytes one by one, lowest first, gives that order
    // on any host.
    auto u32 = [&f](quint32 v) { char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; f.write(b, 4); };
    auto u16 = [&f](quint16 v) { char b[2] = {char(v), char(v >> 8)}; f.write(b, 2); };
    // The RIFF size leaves out its own 8-byte start: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36. For 1984 samples the data takes 3968 bytes and the field holds
    // 4004.
    f.write("RIFF", 4); u32(36 + dataBytes); f.write("WAVE", 4);
    // In order: chunk length, PCM format, one channel, sample rate, bytes per second, bytes per
    // sample frame, bits per sample. A change of channels or sample width has to be carried
    // through the last four and the data size.
    f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
    f.write("data", 4); u32(dataBytes);
    QByteArray pcm(int(dataBytes), 0);
    for (int i = 0; i < samples.size(); ++i) {
        // Clamping comes before the conversion so that a loud sample cannot wrap round to the
        // opposite sign. For example -0.5 becomes -16000, stored as the bytes 0x80 and 0xC1.
        const int v = int(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32000));
        pcm[2 * i] = char(v & 0xff);
        pcm[2 * i + 1] = char((v >> 8) & 0xff);
    }
    f.write(pcm);
    return f.error() == QFileDevice::NoError;
}

void normalize(QVector<float> &s, float peak)
{
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // A silent or empty buffer has a peak of 0 and is left as it is, which avoids dividing by
    // zero.
    if (m > 0)
        for (float &v : s) v = v / m * peak;
}

// ---- effects ----
QVector<float> boom(double seconds, double pitch, double noiseAmt, quint32 seed, double decay)
{
    Rng r{seed};
    QVector<float> s(int(seconds * kRate));
    double lp = 0, phase = 0;
    for (int i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        // The attack ramp reaches full level after 1/400 s, or 2.5 ms. Starting from zero avoids a
        // click.
        const double env = std::exp(-t * decay) * std::min(1.0, t * 400);
        // A one-pole low-pass filter: each step moves 8 percent of the way to the new noise value,
        // so only the dull part of the noise remains.
        lp += (r.noise() - lp) * 0.08;
        // The pitch starts at three times its final value and settles quickly; with pitch 60 it
        // falls from 180 Hz towards 60 Hz.
        const double f = pitch * (1.0 + 2.0 * std::exp(-t * 25));
        // The phase is summed up sample by sample because the frequency changes; computing sin(2 *
        // pi * f * t) from the current f would bend the pitch wrongly.
        phase += 2 * M_PI * f / kRate;
        s[i] = float(env * (noiseAmt * lp * 3 + (1 - noiseAmt) * std::sin(phase)));
    }
    normalize(s, 0.9f);
    return s;
}

// A burst of filtered noise over a short 90 Hz thump. A higher bright value lets more treble
// through the filter; makeAll uses 0.37 to 0.79.
QVector<float> shot(quint32 seed, double bright, double len)
{
    Rng r{seed};
    QVector<float> s(int(len * kRate));
    double lp = 0, prev = 0;
    for (int i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double n = r.noise();
        lp += (n - lp) * bright;
        // Subtracting part of the previous filtered value weakens the lows and gives the crack its
        // edge.
        const double hp = lp - prev * 0.3;
        prev = lp;
        s[i] = float(hp * std::exp(-t * 38) + 0.4 * std::sin(2 * M_PI * 90 * t) * std::exp(-t * 30));
    }
    normalize(s, 0.85f);
    return s;
}

QVector<float> button()
{
    QVector<float> s(int(0.09 * kRate));
    for (int i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double env = std::exp(-t * 55) * std::min(1.0, t * 2000);
        s[i] = float(env * (0.7 * std::sin(2 * M_PI * 1320 * t) + 0.3 * std::sin(2 * M_PI * 2640 * t)));
    }
    normalize(s, 0.6f);
    return s;
}

// The noise filter opens from 0.05 to 0.30 while the tone sinks from 900 to 400 Hz. The half-sine
// envelope is zero at both ends, so the repeated 1.4 must match the buffer length.
QVector<float> missile()
{
    Rng r{99};
    QVector<float> s(int(1.4 * kRate));
    double lp = 0, phase = 0;
    for (int i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double env = std::sin(M_PI * t / 1.4);
        lp += (r.noise() - lp) * (0.05 + 0.25 * t / 1.4);
        phase += 2 * M_PI * (900 - 500 * t / 1.4) / kRate;
        s[i] = float(env * (lp * 2 + 0.25 * std::sin(phase)));
    }
    normalize(s, 0.8f);
    return s;
}

// A falling voice followed by a thud. k selects both seed and pitch: 1, 2 and 3 start at 220, 250
// and 280 Hz, and each drops to 55 percent by the end.
QVector<float> soldierDown(int k)
{
    Rng r{quint32(300 + k)};
    QVector<float> s(int(0.55 * kRate));
    double phase = 0, lp = 0;
    const double f0 = 190 + 30 * k;
    for (int i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = f0 * (1.0 - 0.45 * t / 0.55);
        phase += 2 * M_PI * f / kRate;
        lp += (r.noise() - lp) * 0.1;
        const double voice = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase);
        const double env = std::min(1.0, t * 40) * std::exp(-t * 5);
        // A bell curve around 0.42 s that is 25 ms from its centre to 1/e, so the filtered noise
        // is heard only near that moment.
        const double thud = std::exp(-std::pow((t - 0.42) * 40, 2)) * lp * 4;
        s[i] = float(env * voice * 0.5 + thud);
    }
    normalize(s, 0.8f);
    return s;
}

// ---- music ----
struct TrackStyle
{
    const char *file;
    double root;         // Hz of the tonic
    QList<int> scale;    // semitones
    QList<int> chords;   // scale degrees of the progression, one per bar
    double bpm;
    int drums;           // 0 none, 1 soft, 2 march
    double brightness;   // harmonic content of the pad
    quint32 seed;
};

// Turns a scale degree into a frequency; degree 0 is the root and degrees beyond the scale
// continue into other octaves. Degree 9 in a seven-note major scale gives octave 1 and index 2, so
// 4 + 12 = 16 semitones above the root.
double noteHz(double root, const QList<int> &scale, int degree)
{
    const int n = int(scale.size());
    // Negative degrees need rounding down, but integer division rounds towards zero. Degree -1 of
    // 7 gives octave -1 and index 6; plain division would leave the index at -1.
    int oct = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    const int idx = degree - oct * n;
    return root * std::pow(2.0, (scale.at(idx) + 12 * oct) / 12.0);
}

// Adds one note to what the buffer already holds. It rises linearly for attack seconds and then
// decays; bright scales the second and third harmonics.
void addTone(QVector<float> &buf, double start, double len, double hz, double amp, double attack, double decay,
             double bright)
{
    const int n = int(buf.size());
    const int i0 = int(start * kRate);
    // The extra 1.5 s leaves room for the release, which fades the note quickly after len instead
    // of cutting it off.
    const int count = int((len + 1.5) * kRate);
    double phase = 0;
    for (int k = 0; k < count; ++k) {
        const double t = double(k) / kRate;
        double env = t < attack ? t / attack : std::exp(-(t - attack) * decay);
        if (t > len)
            env *= std::exp(-(t - len) * 6);
        // The envelope also starts near zero, so the early exit has to wait until the attack is
        // over; otherwise the note would end at its first sample.
        if (env < 1e-4 && t > attack)
            break;
        phase += 2 * M_PI * hz / kRate;
        const double v = std::sin(phase) + bright * 0.5 * std::sin(2 * phase) + bright * 0.25 * std::sin(3 * phase);
        buf[(i0 + k) % n] += float(amp * env * v); // tails wrap round: the loop is seamless
    }
}

// The kick is a sine dropping from 145 towards 55 Hz, the other drum is filtered noise. Only the
// noise branch draws from r, which the melody shares, so changing the drums of a track also
// changes its later notes.
void addDrum(QVector<float> &buf, double start, bool kick, Rng &r, double amp)
{
    const int n = int(buf.size());
    const int i0 = int(start * kRate);
    double lp = 0, phase = 0;
    for (int k = 0; k < int(0.3 * kRate); ++k) {
        const double t = double(k) / kRate;
        double v;
        if (kick) {
            phase += 2 * M_PI * (55 + 90 * std::exp(-t * 30)) / kRate;
            v = std::sin(phase) * std::exp(-t * 14);
        } else {
            lp += (r.noise() - lp) * 0.35;
            v = lp * std::exp(-t * 22) * 1.5;
        }
        buf[(i0 + k) % n] += float(amp * v);
    }
}

// The length is a whole number of four-beat bars, which the wrapped tails rely on for the loop.
// Eight bars at 120 bpm take 8 * 4 * 0.5 = 16 s.
QVector<float> music(const TrackStyle &st)
{
    const int bars = int(st.chords.size());
    const double beat = 60.0 / st.bpm;
    const double total = bars * 4 * beat;
    QVector<float> buf(int(total * kRate), 0.0f);
    Rng r{st.seed};
    const double root = st.root;
    int melodyDeg = 7;
    for (int b = 0; b < bars; ++b) {
        const double t0 = b * 4 * beat;
        const int c = st.chords.at(b);
        // Pad: the chord's triad held for the bar.
        for (int v = 0; v < 3; ++v)
            addTone(buf, t0, 4 * beat, noteHz(root, st.scale, c + 2 * v), 0.10, 0.35, 0.25, st.brightness);
        // Bass on beats 1 and 3.
        addTone(buf, t0, 2 * beat, noteHz(root / 2, st.scale, c), 0.22, 0.01, 1.2, 0.6);
        // Odd bars move up four scale degrees for the second bass note, while even bars repeat the
        // chord's own degree.
        addTone(buf, t0 + 2 * beat, 2 * beat, noteHz(root / 2, st.scale, c + (b % 2 ? 4 : 0)), 0.18, 0.01, 1.2, 0.6);
        // Melody: eighth notes walking near the chord tones.
        for (int e = 0; e < 8; ++e) {
            if (r.next() < 0.28)
                continue;
            // Picks the target an octave above the chord in a seven-note scale: degree c + 7, c +
            // 9 or c + 11.
            const int chordTone = c + 7 + 2 * int(r.next() * 3);
            // One step towards the target, and in 30 percent of cases a further step up or down,
            // so the tune moves by at most two degrees at a time.
            melodyDeg += (chordTone > melodyDeg ? 1 : chordTone < melodyDeg ? -1 : 0) + (r.next() < 0.3 ? (r.next() < 0.5 ? -1 : 1) : 0);
            melodyDeg = std::clamp(melodyDeg, 4, 13);
            // One note in five on average lasts a whole beat and overlaps the following eighth.
            const double len = beat / 2 * (r.next() < 0.2 ? 2 : 1);
            addTone(buf, t0 + e * beat / 2, len, noteHz(root, st.scale, melodyDeg), 0.16, 0.005, 3.0, 0.8);
        }
        if (st.drums > 0) {
            for (int q = 0; q < 4; ++q) {
                addDrum(buf, t0 + q * beat, q % 2 == 0, r, st.drums == 2 ? 0.45 : 0.25);
                if (st.drums == 2 && q == 3)
                    addDrum(buf, t0 + (q + 0.5) * beat, false, r, 0.25);
            }
        }
    }
    normalize(buf, 0.7f);
    return buf;
}

// Semitones above the root within one octave. In the five-note scales degree 5 is already the next
// octave, so the same chord numbers mean other notes there than in a seven-note scale.
const QList<int> kMajor{0, 2, 4, 5, 7, 9, 11}, kMinor{0, 2, 3, 5, 7, 8, 10}, kPenta{0, 2, 4, 7, 9},
    kMinPenta{0, 3, 5, 7, 10}, kPhryg{0, 1, 4, 5, 7, 8, 10}, kDorian{0, 2, 3, 5, 7, 9, 10},
    kHarm{0, 2, 3, 5, 7, 8, 11}, kJapan{0, 1, 5, 7, 8};
}

bool ShellSounds::makeAll(const QString &soundDir, const QString &lame)
{
    const QString fx = soundDir + QStringLiteral("/effects");
    const QString bg = soundDir + QStringLiteral("/bgmusic");
    QDir().mkpath(fx);
    QDir().mkpath(bg);
    QList<QPair<QString, QVector<float>>> effects;
    effects.append({QStringLiteral("ButtonEffect"), button()});
    for (int k = 1; k <= 3; ++k)
        effects.append({QStringLiteral("MusicSoDie%1").arg(k, 2, 10, QLatin1Char('0')), soldierDown(k)});
    effects.append({QStringLiteral("MusicMissileFly"), missile()});
    effects.append({QStringLiteral("MusicHitBomb01"), boom(1.1, 60, 0.8, 11, 4.0)});
    effects.append({QStringLiteral("MusicHitBomb02"), boom(0.9, 80, 0.65, 12, 5.5)});
    // Each variant gets its own seed, so the noise differs as well as the filter. The number is
    // padded to two digits, as in MusicGunShoot01.
    for (int k = 1; k <= 7; ++k)
        effects.append({QStringLiteral("MusicGunShoot%1").arg(k, 2, 10, QLatin1Char('0')), shot(quint32(20 + k), 0.3 + 0.07 * k, 0.25)});
    for (int k = 1; k <= 5; ++k)
        effects.append({QStringLiteral("MusicCanonShoot%1").arg(k, 2, 10, QLatin1Char('0')), boom(0.8, 45 + 6 * k, 0.55, quint32(40 + k), 6.0)});
    effects.append({QStringLiteral("MusicCarDie01"), boom(1.3, 70, 0.9, 51, 3.2)});
    for (int k = 1; k <= 7; ++k)
        effects.append({QStringLiteral("MusicBoatShoot%1").arg(k, 2, 10, QLatin1Char('0')), boom(0.9, 70 + 5 * k, 0.45, quint32(60 + k), 5.0)});
    for (const auto &e : effects) {
        if (!writeWav(fx + '/' + e.first + QStringLiteral(".wav"), e.second)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(e.first));
            return false;
        }
    }

    const QList<TrackStyle> tracks = {
        {"bgMusic_Openning", 196.0, kMajor, {0, 5, 3, 4, 0, 5, 3, 4}, 84, 1, 0.7, 1},
        {"bgMusic_Action", 220.0, kHarm, {0, 5, 3, 4, 0, 5, 6, 4}, 132, 2, 0.9, 2},
        {"background_music", 174.6, kMinor, {0, 5, 2, 6, 0, 3, 4, 4}, 96, 1, 0.6, 3},
        {"C1.AT901", 233.1, kPenta, {0, 3, 4, 0, 2, 3, 1, 0}, 88, 1, 0.5, 4},
        {"C1.BF900", 261.6, kPenta, {0, 2, 3, 0, 1, 3, 4, 0}, 72, 0, 0.4, 5},
        {"C2", 196.0, kMinPenta, {0, 3, 2, 0, 4, 3, 1, 0}, 110, 1, 0.6, 6},
        {"C3", 220.0, kJapan, {0, 3, 2, 0, 1, 3, 4, 0}, 70, 0, 0.3, 7},
        {"C4", 207.7, kPhryg, {0, 1, 0, 6, 0, 1, 5, 0}, 90, 1, 0.8, 8},
        {"C5", 185.0, kHarm, {0, 3, 4, 0, 5, 3, 4, 0}, 100, 1, 0.7, 9},
        {"C6", 246.9, kMajor, {0, 3, 4, 0, 5, 1, 4, 0}, 118, 1, 0.6, 10},
        {"C7.600.1800", 293.7, kMajor, {0, 3, 4, 0, 5, 3, 4, 0}, 76, 0, 0.5, 11},
        {"C7.AT1801", 233.1, kMajor, {0, 4, 0, 4, 3, 0, 4, 0}, 120, 2, 0.9, 12},
        {"C7.BF600", 196.0, kDorian, {0, 3, 0, 6, 0, 3, 4, 0}, 104, 2, 0.8, 13},
        {"C8", 220.0, kMajor, {0, 4, 5, 3, 0, 4, 3, 4}, 92, 1, 0.8, 14},
        {"C10.600.1800", 261.6, kMajor, {0, 3, 1, 4, 0, 5, 3, 4}, 86, 0, 0.5, 15},
        {"C10.AT1801", 207.7, kMinor, {0, 5, 6, 4, 0, 5, 3, 4}, 112, 2, 0.9, 16},
        {"C10.BF600", 174.6, kDorian, {0, 6, 3, 4, 0, 6, 3, 4}, 108, 2, 0.8, 17},
    };
    const QString tmp = bg + QStringLiteral("/.wav");
    QDir().mkpath(tmp);
    QList<QProcess *> running;
    bool ok = true;
    for (const TrackStyle &t : tracks) {
        const QString name = QString::fromLatin1(t.file);
        const QString wav = tmp + '/' + name + QStringLiteral(".wav");
        if (!writeWav(wav, music(t)))
            return false;
        auto *p = new QProcess();
        p->start(lame, {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("64"), QStringLiteral("-m"),
                        QStringLiteral("m"), wav, bg + '/' + name + QStringLiteral(".mp3")});
        running.append(p);
        // Once eight encoders have been started, the oldest is waited for before the next track is
        // synthesized, which limits how many run at once.
        if (running.size() >= 8) {
            QProcess *first = running.takeFirst();
            // ok stands last in the chain so that the wait still takes place after an earlier
            // failure; put first, it would skip the wait and the delete below would kill a running
            // encoder.
            ok = first->waitForFinished(60000) && first->exitCode() == 0 && ok;
            delete first;
        }
    }
    for (QProcess *p : running) {
        ok = p->waitForFinished(60000) && p->exitCode() == 0 && ok;
        delete p;
    }
    // The encoders read their input from this folder, so it may go only after the loop above has
    // dealt with the remaining ones.
    QDir(tmp).removeRecursively();
    if (!ok)
        std::fprintf(stderr, "encoding the music failed\n");
    return ok;
}
