/*
 * Draws the module's icons in code on a 16 by 16 grid of logical units and turns them into pixmaps
 * and icons. Each Draw function paints one picture with the shared palette and a few small helpers
 * (sheet, text lines, arrow, tray). Render scales the painter so the same drawing fills a square
 * pixmap of any size, and Picture puts a 16 and a 32 pixel rendering into one QIcon. Drawings
 * holds the pictures in the order of the Index enum, and SeoImageList, LargeImage and the
 * direction and type lookups all rely on that order.
 */
#include "seoimages.h"

#include <seo/domain/documentdirection.h>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cmath>
#include <functional>

namespace seo::images {

namespace {

// One palette for all pictures, so that they read as a set.
const QColor Ink(0x2b, 0x3a, 0x4a);
const QColor Blue(0x23, 0x6c, 0xc4);
const QColor LightBlue(0xe2, 0xee, 0xfc);
const QColor Green(0x23, 0x8a, 0x3b);
const QColor LightGreen(0xe4, 0xf5, 0xe1);
const QColor Red(0xc8, 0x32, 0x2b);
const QColor Orange(0xe3, 0x8b, 0x17);
const QColor Gold(0xf2, 0xb7, 0x2a);
const QColor Grey(0x6b, 0x76, 0x82);
const QColor Paper(0xff, 0xff, 0xff);
const QColor Purple(0x6d, 0x4c, 0xa8);

using Draw = std::function<void(QPainter &)>;

// A pen with round caps and joins, so short strokes and corners end softly at this small size.
QPen Line(const QColor &color, qreal width = 1.0)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet with a folded corner, in the left part of the picture.
void Sheet(QPainter &p, const QColor &fill, const QColor &outline)
{
    p.setPen(Line(outline));
    p.setBrush(fill);
    // The outline cuts off its top-right corner from (8.5, 1.5) to (12.5, 5.5), and the second
    // triangle fills that corner with paper to show the fold.
    p.drawPolygon(QPolygonF({{2.5, 1.5}, {8.5, 1.5}, {12.5, 5.5}, {12.5, 14.5}, {2.5, 14.5}}));
    p.setBrush(Paper);
    p.drawPolygon(QPolygonF({{8.5, 1.5}, {8.5, 5.5}, {12.5, 5.5}}));
}

void TextLines(QPainter &p, const QColor &color, int count)
{
    // Flat caps keep each line exactly 6 units long, from x 4.5 to 10.5.
    p.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::FlatCap));
    // Lines are 2 units apart, starting at y 7.5, so a count of 2 draws them at 7.5 and 9.5.
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(4.5, 7.5 + 2 * i), QPointF(10.5, 7.5 + 2 * i));
}

// An arrow with a shaft of width 2 and a head of width 7, from `from` to `to` (vertical).
void VerticalArrow(QPainter &p, qreal x, qreal from, qreal to, const QColor &color)
{
    // The head always ends at `to`, and its 3.5 units are taken back toward `from`. For 1 to 12
    // the head starts at 8.5 and the shaft covers 1 to 8.5. For 12 to 1 it starts at 4.5 and the
    // shaft covers 4.5 to 12, which is why qMin and abs are used for the rectangle's top and
    // height.
    const qreal direction = to > from ? 1 : -1;
    const qreal headStart = to - direction * 3.5;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(QRectF(x - 1, qMin(from, headStart), 2, std::abs(headStart - from)));
    p.drawPolygon(QPolygonF({{x - 3.5, headStart}, {x + 3.5, headStart}, {x, to}}));
}

// An open tray at the bottom, into which or out of which the goods go.
void Tray(QPainter &p)
{
    p.setPen(QPen(Ink, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{1.75, 10.0}, {1.75, 14.25}, {14.25, 14.25}, {14.25, 10.0}}));
}

void DrawAdd(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    p.drawRect(QRectF(6, 2, 4, 12));
    p.drawRect(QRectF(2, 6, 12, 4));
}

void DrawEdit(QPainter &p)
{
    p.save();
    // The pencil is drawn lying along the x axis about the origin, then turned 45 degrees about
    // the picture's centre. Save and restore keep the turn from reaching later drawing.
    p.translate(8, 8);
    p.rotate(-45);
    p.setPen(Line(Ink, 0.9));
    p.setBrush(Gold);
    p.drawRect(QRectF(-4.5, -2, 9, 4));
    p.setBrush(QColor(0xf4, 0x9a, 0x9a));
    p.drawRect(QRectF(4.5, -2, 2.2, 4));
    p.setBrush(QColor(0xf5, 0xde, 0xb3));
    p.drawPolygon(QPolygonF({{-4.5, -2}, {-4.5, 2}, {-8, 0}}));
    p.setBrush(Ink);
    p.drawPolygon(QPolygonF({{-6.8, -0.7}, {-6.8, 0.7}, {-8, 0}}));
    p.restore();
}

void DrawDelete(QPainter &p)
{
    p.setPen(Line(Red, 2.6));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void DrawChanges(QPainter &p)
{
    // Two arrows chasing each other round a circle: the changes come in from the service.
    const QRectF circle(3, 3, 10, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Blue, 2, Qt::SolidLine, Qt::FlatCap));
    // Arc angles are in sixteenths of a degree: two 130-degree arcs starting at 30 and 210 degrees
    // leave two 50-degree gaps, where the arrowheads sit.
    p.drawArc(circle, 30 * 16, 130 * 16);
    p.drawArc(circle, 210 * 16, 130 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawPolygon(QPolygonF({{0.5, 7.5}, {5.5, 7.5}, {3, 11}}));
    p.drawPolygon(QPolygonF({{10.5, 8.5}, {15.5, 8.5}, {13, 5}}));
}

void DrawXmlFiles(QPainter &p)
{
    Sheet(p, Paper, Grey);
    // The angle brackets of a tag, drawn on whole pixels so that they stay sharp.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Orange, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF({{6, 5}, {4, 7}, {6, 9}}));
    p.drawPolyline(QPolygonF({{8, 5}, {10, 7}, {8, 9}}));
    // Restoring brings antialiasing back for the arrow.
    p.restore();
    // A green arrow down into the folder, with a white rim to stand off the sheet.
    const QPolygonF arrow({{11, 8}, {14, 8}, {14, 11}, {16, 11}, {12.5, 15}, {9, 11}, {11, 11}});
    // The arrow is drawn twice. First a 1.5-wide paper pen strokes it, and half of that stroke
    // falls outside the shape. Then it is filled again without a pen, which covers the inner half
    // and leaves only the outer rim.
    p.setPen(QPen(Paper, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Green);
    p.drawPolygon(arrow);
    p.setPen(Qt::NoPen);
    p.drawPolygon(arrow);
}

void DrawTaxExemptions(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(Line(Purple, 1.6));
    p.drawEllipse(QRectF(2.2, 2.2, 3.6, 3.6));
    p.drawEllipse(QRectF(10.2, 10.2, 3.6, 3.6));
    p.setPen(Line(Purple, 1.8));
    p.drawLine(QPointF(12.5, 2.5), QPointF(3.5, 13.5));
}

void DrawSubscribe(QPainter &p)
{
    QPainterPath bell;
    bell.moveTo(2.5, 12.5);
    bell.cubicTo(4.5, 10.5, 4, 7, 4.5, 5.5);
    bell.cubicTo(5, 3, 6.5, 2.5, 8, 2.5);
    bell.cubicTo(9.5, 2.5, 11, 3, 11.5, 5.5);
    bell.cubicTo(12, 7, 11.5, 10.5, 13.5, 12.5);
    bell.closeSubpath();
    p.setPen(Line(Ink));
    p.setBrush(Gold);
    p.drawPath(bell);
    p.setBrush(Ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(6.5, 12.5, 3, 3));
    p.drawEllipse(QRectF(7.2, 0.8, 1.6, 1.6));
}

void DrawOptions(QPainter &p)
{
    // A gear of eight teeth with a hole in its middle.
    QPainterPath gear;
    const QPointF centre(8, 8);
    const int teeth = 8;
    // The outline has 32 points, 11.25 degrees apart. In each run of four, the first two lie on
    // radius 7.2 and the other two on 5.2, so each of the eight teeth is a flat top one step wide
    // between two slopes.
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal angle = (i - 1.5) * M_PI * 2 / (teeth * 4);
        const qreal radius = (i % 4 == 0 || i % 4 == 1) ? 7.2 : 5.2;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    gear.addEllipse(centre, 2.2, 2.2);
    // Under the odd-even rule the centre circle, which lies inside the outline, stays unfilled and
    // becomes the hole.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(Line(Ink, 0.8));
    p.setBrush(Grey);
    p.drawPath(gear);
}

void DrawInbound(QPainter &p)
{
    Tray(p);
    VerticalArrow(p, 8, 1, 12, Green);
}

void DrawOutbound(QPainter &p)
{
    Tray(p);
    VerticalArrow(p, 8, 12, 1, Blue);
}

void DrawColumns(QPainter &p)
{
    p.setPen(Line(Grey));
    p.setBrush(Paper);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawRect(QRectF(2, 3, 12, 3));
    p.setPen(QPen(Grey, 1));
    p.drawLine(QPointF(6.5, 3), QPointF(6.5, 13));
    p.drawLine(QPointF(10.5, 3), QPointF(10.5, 13));
}

void DrawFind(QPainter &p)
{
    p.setPen(Line(Ink, 1.6));
    p.setBrush(LightBlue);
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.setPen(Line(Ink, 2.6));
    p.drawLine(QPointF(10, 10), QPointF(13.5, 13.5));
}

void DrawAssigned(QPainter &p)
{
    // A lorry: the company carries goods of others.
    p.setPen(Line(Ink, 1));
    p.setBrush(Purple);
    p.drawRect(QRectF(0.5, 3.5, 9, 8));
    p.setBrush(QColor(0xb9, 0xa6, 0xdc));
    p.drawPolygon(QPolygonF({{9.5, 5.5}, {12.5, 5.5}, {15.5, 8.5}, {15.5, 11.5}, {9.5, 11.5}}));
    p.setBrush(Paper);
    p.drawPolygon(QPolygonF({{11, 6.5}, {12.2, 6.5}, {14, 8.5}, {11, 8.5}}));
    p.setBrush(Ink);
    // The paper-coloured pen rims the wheels, so they stand off the body where they overlap it.
    p.setPen(QPen(Paper, 1));
    p.drawEllipse(QRectF(2, 10, 4, 4));
    p.drawEllipse(QRectF(10.5, 10, 4, 4));
}

void DrawReceiptAdvice(QPainter &p)
{
    Sheet(p, LightGreen, Green);
    TextLines(p, QColor(0x8c, 0xbf, 0x8f), 1);
    p.setPen(Line(Green, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{5, 10.5}, {7, 12.5}, {11, 8}}));
}

void DrawDespatchAdvice(QPainter &p)
{
    Sheet(p, LightBlue, Blue);
    TextLines(p, QColor(0x7d, 0xa7, 0xd9), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawRect(QRectF(4.5, 11, 4, 2));
    p.drawPolygon(QPolygonF({{8.5, 9}, {11.5, 12}, {8.5, 15}}));
}

void DrawModule(QPainter &p)
{
    // A sheet with a folded corner and a green tick of delivery.
    p.setPen(QColor(0x33, 0x4d, 0x80));
    p.setBrush(Paper);
    p.drawPolygon(QPolygonF({{2.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {2.5, 14.5}}));
    p.setPen(QPen(QColor(0x2e, 0x8b, 0x3e), 2));
    p.drawPolyline(QPolygonF({{5, 9}, {7, 11.5}, {11, 6}}));
}

QPixmap Render(const Draw &draw, int size)
{
    QPixmap pixmap(size, size);
    // The pixmap starts transparent, so only the drawn shapes show on any background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every drawing uses a 16-unit square: a size of 32 scales by 2, and a size of 48 by 3.
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    return pixmap;
}

QIcon Picture(const Draw &draw)
{
    // QIcon picks the closer of the 16 and 32 pixel renderings for the size it is asked for.
    QIcon icon;
    icon.addPixmap(Render(draw, 16));
    icon.addPixmap(Render(draw, 32));
    return icon;
}

// The drawings in index order.
const std::array<Draw, Count> &Drawings()
{
    // Built once, on first use. The order must match the Index enum, from Add at 0 to
    // DespatchAdvice at 14, because callers index by those values.
    static const std::array<Draw, Count> drawings{
        DrawAdd,     DrawEdit,    DrawDelete,   DrawChanges,       DrawXmlFiles,
        DrawTaxExemptions, DrawSubscribe, DrawOptions, DrawInbound, DrawOutbound,
        DrawColumns, DrawFind,    DrawAssigned, DrawReceiptAdvice, DrawDespatchAdvice,
    };
    return drawings;
}

} // namespace

QList<QIcon> SeoImageList()
{
    QList<QIcon> icons;
    for (const Draw &draw : Drawings())
        icons << Picture(draw);
    return icons;
}

QPixmap LargeImage(Index index, int size)
{
    // std::array::at throws std::out_of_range for an index of Count or more.
    return Render(Drawings().at(index), size);
}

QIcon ModuleImage()
{
    return Picture(DrawModule);
}

int DirectionImage(const QVariant &seodirection, const QString &type)
{
    // Enum values are returned as plain ints so that -1 can mean no picture, and
    // TDocumentDirection::None falls through to it.
    switch (ReadDirection(seodirection, type)) {
    case TDocumentDirection::Outbound:
        return Outbound;
    case TDocumentDirection::Inbound:
        return Inbound;
    case TDocumentDirection::Assigned:
        return Assigned;
    case TDocumentDirection::None:
        break;
    }
    return -1;
}

int TypeImage(const QString &type)
{
    if (type.isEmpty())
        return -1;
    // Only the first character counts. J gives ReceiptAdvice (13) and W gives DespatchAdvice (14);
    // any other letter, or an empty type, gives -1.
    const QChar letter = type.at(0);
    return letter == u'J' ? ReceiptAdvice : letter == u'W' ? DespatchAdvice : -1;
}

} // namespace seo::images
