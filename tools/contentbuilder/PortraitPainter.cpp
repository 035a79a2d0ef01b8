/*
 * Paints a portrait from a Person, taking features such as face size, hair and glasses from a
 * pseudo-random sequence seeded by the person's id, so the same data gives the same picture. The
 * drawing goes from back to front: backdrop, uniform, back hair, face, then glasses and cap or
 * hair. Dice hands out its numbers in call order, so inserting, removing or moving a draw changes
 * the features decided after it for existing persons.
 */
#include "PortraitPainter.h"

#include "Noise.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// Small random source private to one portrait. The id's hash fixes the seed and m_n counts the
// draws, so the n-th draw for an id gives the same number each time.
class Dice
{
public:
    explicit Dice(const QString &id)
    {
        const QByteArray h = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1);
        // The first four hash bytes become the seed, lowest byte first. The uchar casts matter
        // where char is signed: a byte above 127 would otherwise be sign-extended and set the
        // higher bits too.
        m_seed = uint32_t(uchar(h[0])) | uint32_t(uchar(h[1])) << 8 | uint32_t(uchar(h[2])) << 16 | uint32_t(uchar(h[3])) << 24;
    }
    double next() { return Noise::hash01(m_seed, m_n++, 7); }
    // Gives 0 to n - 1, for n of at least 1: with n = 5, a draw of 0.5 gives int(2.5) = 2.
    int pick(int n) { return std::min(n - 1, int(next() * n)); }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    uint32_t m_seed;
    int m_n = 0;
};

// Scales brightness by f, where values above 1 lighten. Channels are clamped for fromRgbF, and the
// alpha is kept.
QColor shade(const QColor &c, double f)
{
    return QColor::fromRgbF(std::clamp(c.redF() * f, 0.0, 1.0), std::clamp(c.greenF() * f, 0.0, 1.0),
                            std::clamp(c.blueF() * f, 0.0, 1.0), c.alphaF());
}
}

QImage PortraitPainter::paint(const Person &person)
{
    Dice dice(person.id);
    QImage img(240, 288, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor uni = person.uniform.isValid() ? person.uniform : QColor(0x7A7F86);
    // backdrop
    QRadialGradient bg(QPointF(120, 110), 190);
    bg.setColorAt(0, shade(uni, 0.95).lighter(150));
    bg.setColorAt(1, shade(uni, 0.35));
    QPainterPath card;
    card.addRoundedRect(QRectF(2, 2, 236, 284), 18, 18);
    p.fillPath(card, bg);
    // Confines the figure to the rounded card, since the shoulders run to the image's lower edge.
    // It is switched off again before the frame is drawn.
    p.setClipPath(card);

    static const QColor skins[] = {QColor(0xF3D2B3), QColor(0xE8BE98), QColor(0xD9A77F), QColor(0xC48E66), QColor(0xF0C8A4)};
    static const QColor hairs[] = {QColor(0x1E1A18), QColor(0x2E241E), QColor(0x45332A), QColor(0x5B4030), QColor(0x14110F)};
    const QColor skin = skins[dice.pick(5)];
    QColor hair = hairs[dice.pick(5)];
    // Past 50 the hair is drawn towards grey: a channel of 0.12 becomes 0.12 * 0.4 + 0.45, about
    // 0.50. The result cannot exceed 0.86, so no clamp is needed.
    if (person.age > 50)
        hair = QColor::fromRgbF(hair.redF() * 0.4 + 0.45, hair.greenF() * 0.4 + 0.45, hair.blueF() * 0.4 + 0.46);
    const double faceW = dice.range(74, 88), faceH = dice.range(96, 108);
    // Centre of the face. The neck, collar, buttons and cap are placed relative to it and follow
    // its sideways shift, while the shoulders stay fixed.
    const QPointF fc(120 + dice.range(-3, 3), 128);

    // shoulders and uniform
    QPainterPath body;
    body.moveTo(10, 288);
    body.cubicTo(14, 230, 60, 205, 120, 204);
    body.cubicTo(180, 205, 226, 230, 230, 288);
    body.closeSubpath();
    QLinearGradient ug(0, 200, 0, 288);
    ug.setColorAt(0, shade(uni, 0.75));
    ug.setColorAt(1, shade(uni, 0.42));
    p.setPen(QPen(shade(uni, 0.25), 2));
    p.setBrush(ug);
    p.drawPath(body);
    // neck
    p.setPen(Qt::NoPen);
    p.setBrush(shade(skin, 0.86));
    // The neck is painted over the body and before the collar and face, which hide its lower and
    // upper ends.
    p.drawRect(QRectF(fc.x() - 20, fc.y() + 40, 40, 44));
    // collar
    QPolygonF collarL, collarR;
    collarL << QPointF(fc.x() - 36, 206) << QPointF(fc.x(), 246) << QPointF(fc.x() - 8, 212) << QPointF(fc.x() - 22, 196);
    collarR << QPointF(fc.x() + 36, 206) << QPointF(fc.x(), 246) << QPointF(fc.x() + 8, 212) << QPointF(fc.x() + 22, 196);
    p.setBrush(shade(uni, 0.6));
    p.setPen(QPen(shade(uni, 0.3), 1.5));
    p.drawPolygon(collarL);
    p.drawPolygon(collarR);
    // collar tabs and buttons
    p.setBrush(person.leader ? QColor(0xE3B341) : QColor(0xC9CED6));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(fc.x() - 30, 214, 12, 7));
    p.drawRect(QRectF(fc.x() + 18, 214, 12, 7));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(fc.x(), 252 + i * 14), 3.2, 3.2);
    // epaulettes
    QLinearGradient ep(0, 0, 0, 1);
    p.setBrush(person.leader ? QColor(0xD4A02A) : shade(uni, 0.55));
    p.setPen(QPen(person.leader ? QColor(0x8A6410) : shade(uni, 0.3), 1.5));
    p.drawRoundedRect(QRectF(24, 222, 52, 14), 6, 6);
    p.drawRoundedRect(QRectF(164, 222, 52, 14), 6, 6);
    if (person.leader) {
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(QColor(0x8A6410), 1));
            p.drawLine(QPointF(30 + i * 16, 236), QPointF(30 + i * 16, 244));
            p.drawLine(QPointF(170 + i * 16, 236), QPointF(170 + i * 16, 244));
        }
        // medal ribbon
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xB22222));
        p.drawRect(QRectF(fc.x() + 30, 240, 26, 8));
        p.setBrush(QColor(0xE3B341));
        p.drawEllipse(QPointF(fc.x() + 43, 258), 7, 7);
    }

    // back hair (long hair for women)
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    // Drawn for everyone, before the test for women, because the front hair further down uses it
    // too.
    const int hairStyle = dice.pick(4);
    if (person.female) {
        QPainterPath back;
        // Odd styles hang 30 px lower than even ones; the even ones get a bun later unless the
        // person is not female.
        back.addRoundedRect(QRectF(fc.x() - faceW / 2 - 14, fc.y() - faceH / 2 - 10, faceW + 28, faceH + (hairStyle % 2 ? 60 : 30)), 36, 36);
        p.drawPath(back);
    }
    // ears
    p.setBrush(shade(skin, 0.93));
    p.drawEllipse(QPointF(fc.x() - faceW / 2 + 2, fc.y() + 4), 9, 14);
    p.drawEllipse(QPointF(fc.x() + faceW / 2 - 2, fc.y() + 4), 9, 14);
    // face
    QRadialGradient fg(fc + QPointF(-10, -14), faceH * 0.8);
    fg.setColorAt(0, skin.lighter(108));
    fg.setColorAt(1, shade(skin, 0.84));
    p.setBrush(fg);
    p.setPen(QPen(shade(skin, 0.62), 1.6));
    QPainterPath face;
    face.moveTo(fc.x() - faceW / 2, fc.y() - 10);
    face.cubicTo(fc.x() - faceW / 2, fc.y() - faceH / 2 - 6, fc.x() + faceW / 2, fc.y() - faceH / 2 - 6, fc.x() + faceW / 2, fc.y() - 10);
    // Sets how far the lower control points lie from the middle, and so how broad the jaw is: with
    // faceW = 80 and jaw = 0.6 they are 24 px to either side.
    const double jaw = dice.range(0.55, 0.8);
    face.cubicTo(fc.x() + faceW / 2, fc.y() + faceH * 0.3, fc.x() + faceW * jaw / 2, fc.y() + faceH / 2, fc.x(), fc.y() + faceH / 2);
    face.cubicTo(fc.x() - faceW * jaw / 2, fc.y() + faceH / 2, fc.x() - faceW / 2, fc.y() + faceH * 0.3, fc.x() - faceW / 2, fc.y() - 10);
    p.drawPath(face);

    // eyes
    const double eyeY = fc.y() - 2, eyeDX = faceW * 0.21;
    // s is -1 for the left eye and 1 for the right, mirroring positions and brow tilt. The tilt is
    // drawn anew for each eye, so the two brows differ slightly.
    for (int s = -1; s <= 1; s += 2) {
        const QPointF e(fc.x() + s * eyeDX, eyeY);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFAFAF7));
        p.drawEllipse(e, 8, 4.6);
        p.setBrush(QColor(0x2A2018));
        p.drawEllipse(e + QPointF(0.5, 0.3), 3.6, 3.6);
        p.setBrush(Qt::white);
        p.drawEllipse(e + QPointF(-0.8, -1.2), 1.1, 1.1);
        // brows
        p.setPen(QPen(shade(hair, 0.9), person.female ? 2.2 : 3.6, Qt::SolidLine, Qt::RoundCap));
        const double tilt = dice.range(-2.5, 2.5) * s;
        p.drawLine(e + QPointF(-9, -10 + tilt), e + QPointF(9, -11 - tilt));
    }
    // nose and mouth
    p.setPen(QPen(shade(skin, 0.6), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(fc.x() + 1, eyeY + 6), QPointF(fc.x() - 3, eyeY + 24));
    p.drawLine(QPointF(fc.x() - 3, eyeY + 24), QPointF(fc.x() + 5, eyeY + 25));
    const double mw = dice.range(10, 16), smile = dice.range(-2, 4);
    QPainterPath mouth;
    mouth.moveTo(fc.x() - mw, eyeY + 38);
    // y points down, so a positive smile pulls the middle of the mouth below its corners; a
    // negative one, down to -2, makes a slight frown.
    mouth.quadTo(fc.x(), eyeY + 38 + smile, fc.x() + mw, eyeY + 38);
    p.setPen(QPen(person.female ? QColor(0xB24A4A) : shade(skin, 0.5), person.female ? 3 : 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    if (person.female) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 120, 120, 60));
        p.drawEllipse(QPointF(fc.x() - eyeDX - 4, eyeY + 20), 10, 6);
        p.drawEllipse(QPointF(fc.x() + eyeDX + 4, eyeY + 20), 10, 6);
    }
    // facial hair
    if (!person.female) {
        // Of the five values, 1 gives a moustache, 3 a moustache with a beard, and the others
        // leave the face bare.
        const int beard = dice.pick(5);
        p.setPen(Qt::NoPen);
        p.setBrush(shade(hair, 1.0));
        if (beard == 1 || beard == 3) {
            QPainterPath m;
            m.moveTo(fc.x() - 15, eyeY + 33);
            m.quadTo(fc.x(), eyeY + 26, fc.x() + 15, eyeY + 33);
            m.quadTo(fc.x(), eyeY + 31, fc.x() - 15, eyeY + 33);
            p.drawPath(m);
        }
        if (beard == 3) {
            QPainterPath b;
            b.moveTo(fc.x() - faceW * 0.36, fc.y() + faceH * 0.22);
            // The beard is a crescent between two curves: with faceH = 100 it covers 36 to 44 px
            // below the face's centre at the chin and tapers to points at the cheeks.
            b.quadTo(fc.x(), fc.y() + faceH * 0.66, fc.x() + faceW * 0.36, fc.y() + faceH * 0.22);
            b.quadTo(fc.x(), fc.y() + faceH * 0.5, fc.x() - faceW * 0.36, fc.y() + faceH * 0.22);
            p.drawPath(b);
        }
    }
    // glasses
    if (dice.next() < 0.18) {
        p.setPen(QPen(QColor(0x2B2B2B), 2));
        p.setBrush(QColor(200, 220, 255, 40));
        p.drawEllipse(QPointF(fc.x() - eyeDX, eyeY), 12, 10);
        p.drawEllipse(QPointF(fc.x() + eyeDX, eyeY), 12, 10);
        p.drawLine(QPointF(fc.x() - eyeDX + 12, eyeY), QPointF(fc.x() + eyeDX - 12, eyeY));
    }
    // hair or cap
    const bool cap = !person.female && dice.next() < 0.45;
    if (cap) {
        // The cap starts 34 px above the top of the face box and reaches 10 px below it. It
        // replaces the front hair entirely, so hairStyle does not show on a man with a cap.
        const QRectF crown(fc.x() - faceW / 2 - 12, fc.y() - faceH / 2 - 34, faceW + 24, 44);
        QLinearGradient cg(crown.topLeft(), crown.bottomLeft());
        cg.setColorAt(0, shade(uni, 0.9));
        cg.setColorAt(1, shade(uni, 0.55));
        p.setPen(QPen(shade(uni, 0.3), 1.5));
        p.setBrush(cg);
        p.drawRoundedRect(crown, 20, 16);
        p.setBrush(shade(uni, 0.35));
        p.drawRect(QRectF(crown.left() + 6, crown.bottom() - 12, crown.width() - 12, 10));
        QPainterPath visor;
        visor.moveTo(crown.left() + 10, crown.bottom() - 2);
        visor.quadTo(fc.x(), crown.bottom() + 16, crown.right() - 10, crown.bottom() - 2);
        visor.closeSubpath();
        p.setBrush(QColor(0x1C1C1C));
        p.drawPath(visor);
        p.setBrush(person.leader ? QColor(0xE3B341) : QColor(0xD8D8D8));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(fc.x(), crown.top() + 20), 7, 7);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(hair);
        QPainterPath top;
        const double t = fc.y() - faceH / 2;
        top.moveTo(fc.x() - faceW / 2 - 4, fc.y() - 4);
        // This outer contour from the left temple over the head to the right is common to the
        // styles; each branch then adds its own hairline back to the left.
        top.cubicTo(fc.x() - faceW / 2 - 8, t - 26, fc.x() + faceW / 2 + 8, t - 26, fc.x() + faceW / 2 + 4, fc.y() - 4);
        if (hairStyle == 0) {        // side part
            top.quadTo(fc.x() + faceW * 0.2, t + 10, fc.x() - faceW * 0.1, t + 6);
            top.quadTo(fc.x() - faceW * 0.35, t + 14, fc.x() - faceW / 2 - 4, fc.y() - 4);
        } else if (hairStyle == 1) { // short crop
            top.lineTo(fc.x() + faceW / 2 - 6, t + 12);
            top.quadTo(fc.x(), t + 4, fc.x() - faceW / 2 + 6, t + 12);
            top.closeSubpath();
        } else if (hairStyle == 2) { // fringe
            // Runs from right to left, lowering the odd points by 6 px to make a jagged edge.
            // Negative odd i also count, as their remainder is -1, not 0.
            for (int i = 4; i >= -4; --i)
                top.lineTo(fc.x() + i * faceW / 9, t + 16 + (i % 2 ? 6 : 0));
            top.closeSubpath();
        } else {                     // swept back
            top.quadTo(fc.x(), t + 2, fc.x() - faceW / 2 - 4, fc.y() - 4);
        }
        p.drawPath(top);
        if (person.female && hairStyle % 2 == 0) { // bun
            p.drawEllipse(QPointF(fc.x(), t - 24), 20, 16);
        }
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(0x2A2A2A), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);
    // An inner frame marks the leaders in gold; others get a faint white one.
    p.setPen(QPen(person.leader ? QColor(0xE3B341) : QColor(255, 255, 255, 90), 2));
    p.drawRoundedRect(QRectF(7, 7, 226, 274), 14, 14);
    return img;
}
