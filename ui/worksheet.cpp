#include "ui/worksheet.h"

#include "scene/qt_text.h"
#include "view/window_design.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace quorastel {

namespace {

// Points, 72 to the inch: the sheet's own units.
constexpr int kResolution = 72;
constexpr qreal kMargin = 42; // about 15 mm
constexpr QColor kInk{24, 24, 24};
constexpr QColor kRule{150, 150, 150};

QFont SheetFont(qreal points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Lays out one thing after another down the page, and starts a new page
// where the next would not fit.
class SheetWriter
{
public:
    SheetWriter(QPdfWriter &writer, QPainter &painter)
        : m_writer(writer)
        , m_painter(painter)
        , m_width(painter.viewport().width() - 2 * kMargin)
        , m_bottom(painter.viewport().height() - kMargin)
    {
        m_painter.setPen(kInk);
    }

    qreal width() const { return m_width; }

    void text(const QString &words, const QFont &font, qreal after = 4)
    {
        m_painter.setFont(font);
        const QRectF room(kMargin, m_y, m_width, m_bottom - m_y);
        QRectF needed = m_painter.boundingRect(room, Qt::TextWordWrap, words);
        makeRoom(needed.height());
        needed = m_painter.boundingRect(QRectF(kMargin, m_y, m_width, m_bottom), Qt::TextWordWrap,
                                        words);
        m_painter.drawText(needed, Qt::TextWordWrap, words);
        m_y += needed.height() + after;
    }

    void picture(const QImage &image)
    {
        if (image.isNull())
            return;
        const qreal height = m_width * image.height() / image.width();
        makeRoom(height);
        m_painter.drawImage(QRectF(kMargin, m_y, m_width, height), image);
        m_painter.setPen(kRule);
        m_painter.drawRect(QRectF(kMargin, m_y, m_width, height));
        m_painter.setPen(kInk);
        m_y += height + 8;
    }

    // A table whose columns share the width as their words need it; one of
    // more columns than the width holds so (the screen's and the linac
    // view's give a record 28) has its headings upright.
    void table(const QStringList &columns, const QList<QStringList> &rows)
    {
        const QFont font = SheetFont(7.5);
        const QFont bold = SheetFont(7.5, true);
        const QFontMetricsF metrics(bold);
        QList<qreal> needs;
        qreal total = 0;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            qreal need = metrics.horizontalAdvance(columns[c]);
            for (const QStringList &row : rows)
                need = std::max(need, metrics.horizontalAdvance(row.value(c)));
            needs.append(need + 6);
            total += need + 6;
        }
        if (total > m_width) {
            uprightTable(columns, rows);
            return;
        }
        const auto line = [&](const QStringList &cells, const QFont &cellFont) {
            m_painter.setFont(cellFont);
            qreal height = 0;
            qreal x = kMargin;
            QList<QRectF> boxes;
            for (qsizetype c = 0; c < columns.size(); ++c) {
                const QRectF box(x, m_y, needs[c], m_bottom);
                boxes.append(m_painter.boundingRect(box.adjusted(2, 1, -2, 0), Qt::TextWordWrap,
                                                    cells.value(c)));
                height = std::max(height, boxes.last().height() + 2);
                x += needs[c];
            }
            if (makeRoom(height)) {
                for (QRectF &box : boxes)
                    box.moveTop(m_y + 1);
            }
            for (qsizetype c = 0; c < columns.size(); ++c)
                m_painter.drawText(boxes[c], Qt::TextWordWrap, cells.value(c));
            m_painter.setPen(kRule);
            m_painter.drawLine(QPointF(kMargin, m_y + height), QPointF(x, m_y + height));
            m_painter.setPen(kInk);
            m_y += height;
        };
        line(columns, bold);
        for (const QStringList &row : rows)
            line(row, font);
        m_y += 8;
    }

private:
    // Each heading upright, read from below, and each cell on one line, in
    // a smaller type; all of it smaller still where even so it would be
    // wider than the page.
    void uprightTable(const QStringList &columns, const QList<QStringList> &rows)
    {
        const QFont font = SheetFont(7);
        const QFont bold = SheetFont(7, true);
        const QFontMetricsF cellMetrics(font);
        const QFontMetricsF headingMetrics(bold);
        constexpr qreal kPadding = 2;
        QList<qreal> widths;
        qreal total = 0;
        qreal headingHeight = 0;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            qreal width = headingMetrics.height();
            for (const QStringList &row : rows)
                width = std::max(width, cellMetrics.horizontalAdvance(row.value(c)));
            widths.append(width + 2 * kPadding);
            total += width + 2 * kPadding;
            headingHeight = std::max(headingHeight, headingMetrics.horizontalAdvance(columns[c]));
        }
        headingHeight += 2 * kPadding;
        const qreal scale = std::min<qreal>(1, m_width / total);
        const qreal rowHeight = (cellMetrics.height() + kPadding) * scale;
        const auto rule = [&] {
            m_painter.setPen(kRule);
            m_painter.drawLine(QPointF(kMargin, m_y), QPointF(kMargin + total * scale, m_y));
            m_painter.setPen(kInk);
        };
        // Draws `words` with its baseline starting at `at`, turned by
        // `degrees`, at the table's scale.
        const auto draw = [&](const QString &words, QPointF at, qreal degrees) {
            m_painter.save();
            m_painter.translate(at);
            m_painter.rotate(degrees);
            m_painter.scale(scale, scale);
            m_painter.drawText(QPointF(0, 0), words);
            m_painter.restore();
        };

        makeRoom(headingHeight * scale + rowHeight);
        m_painter.setFont(bold);
        qreal x = kMargin;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            // The baseline up the column's middle, the letters left of it.
            const qreal baseline =
                x + (widths[c] + headingMetrics.ascent() - headingMetrics.descent()) * scale / 2;
            draw(columns[c], QPointF(baseline, m_y + (headingHeight - kPadding) * scale), -90);
            x += widths[c] * scale;
        }
        m_y += headingHeight * scale;
        rule();
        m_painter.setFont(font);
        for (const QStringList &row : rows) {
            makeRoom(rowHeight);
            x = kMargin;
            for (qsizetype c = 0; c < columns.size(); ++c) {
                draw(row.value(c),
                     QPointF(x + kPadding * scale, m_y + (cellMetrics.ascent() + 1) * scale), 0);
                x += widths[c] * scale;
            }
            m_y += rowHeight;
            rule();
        }
        m_y += 8;
    }

    // Whether a new page was begun for something `height` high.
    bool makeRoom(qreal height)
    {
        if (m_y + height <= m_bottom || m_y <= kMargin)
            return false;
        m_writer.newPage();
        m_y = kMargin;
        return true;
    }

    QPdfWriter &m_writer;
    QPainter &m_painter;
    qreal m_width;
    qreal m_bottom;
    qreal m_y = kMargin;
};

} // namespace

QByteArray WorksheetPdf(const Worksheet &sheet)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Point));
    writer.setTitle(sheet.title);
    writer.setCreator(QStringLiteral("Quorastel"));
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    SheetWriter page(writer, painter);
    page.text(sheet.title, SheetFont(15, true), 8);
    page.picture(sheet.picture);
    for (const QString &line : sheet.lines)
        page.text(line, SheetFont(9.5));
    if (sheet.card) {
        page.text(QString(), SheetFont(6));
        page.text(sheet.cardHeading + QStringLiteral(": ") + ToQString(sheet.card->title),
                  SheetFont(11, true), 4);
        const std::pair<const std::string &, const std::string &> parts[] = {
            {sheet.cardHeadings.task, sheet.card->task},
            {sheet.cardHeadings.watch, sheet.card->watch},
            {sheet.cardHeadings.question, sheet.card->question},
        };
        for (const auto &[heading, words] : parts) {
            page.text(ToQString(heading), SheetFont(9.5, true), 1);
            page.text(ToQString(words), SheetFont(9.5), 5);
        }
    }
    if (!sheet.recordRows.isEmpty()) {
        page.text(QString(), SheetFont(6));
        page.text(sheet.recordHeading, SheetFont(11, true), 4);
        page.table(sheet.recordColumns, sheet.recordRows);
    }
    painter.end();
    return pdf;
}

} // namespace quorastel
