// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/runlinehtml.h"

#include <QRegularExpression>

#include "ui/themecolours.h"

namespace {

/// `text` as rich text, with `part` of it (if any) wrapped in `before` and `after`.
QString marked(const QString &text, const QString &part, const QString &before,
               const QString &after)
{
    // An empty part must count as not found: indexOf() would find it at 0 and leave an empty pair
    // of tags. Only the first occurrence is marked.
    const int at = part.isEmpty() ? -1 : text.indexOf(part);
    if (at < 0)
        return text.toHtmlEscaped();
    // The pieces are escaped after the split, as the position counts in the raw text: "A & B" with
    // part "B" gives "A &amp; " and then the marked B. `before` and `after` go in as markup,
    // unescaped.
    return text.left(at).toHtmlEscaped() + before + part.toHtmlEscaped() + after +
           text.mid(at + part.size()).toHtmlEscaped();
}

/// A turn's arrow and its direction, from the arrow to the end of its line.
QString largeArrow(const QString &html)
{
    const int at = html.indexOf(QRegularExpression(QStringLiteral("[\u293E\u293F]")));
    if (at < 0)
        return html;
    int end = html.indexOf(QLatin1Char('\n'), at);
    if (end < 0)
        end = html.size();
    return html.left(at) + QStringLiteral("<span style='font-size:4em;'>") +
           html.mid(at, end - at) + QStringLiteral("</span>") + html.mid(end);
}

/// The colour as written for a light pane; on a dark one, the colour that
/// reads as it does there: light where it was dark, and readable.
QString shown(const char *light, const QColor &background)
{
    if (contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white))
        return QLatin1String(light);
    // Hue and saturation stay and the lightness is mirrored: #333, at 0.2, goes to 0.8, before
    // readableOn() settles the contrast.
    const QColor hsl = QColor(QLatin1String(light)).toHsl();
    const QColor inverted =
        QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), 1 - hsl.lightnessF());
    return readableOn(inverted, background).name();
}

QString colour(RunLine::Kind kind, const QColor &background)
{
    switch (kind) {
    case RunLine::Kind::Turned:
        return shown("#393", background);
    case RunLine::Kind::Failure:
        return shown("#000", background);
    case RunLine::Kind::Notice:
        return shown("#666", background);
    case RunLine::Kind::Plain:
    case RunLine::Kind::Dot:
        break;
    }
    // Empty means no colour of its own: runLineHtml() then adds no span.
    return QString();
}

} // namespace

QString runLineHtml(const RunLine &line, const QColor &background)
{
    QString html;
    // One part is marked at most: the link before the strong part, that before the quiet one. A
    // linked line gets bold only if both parts are the same.
    if (!line.linked.isEmpty()) {
        const bool bold = line.strong == line.linked;
        html =
            marked(line.text, line.linked,
                   QStringLiteral("<a href='%1'>%2")
                       .arg(line.target.toHtmlEscaped(), bold ? QStringLiteral("<b>") : QString()),
                   bold ? QStringLiteral("</b></a>") : QStringLiteral("</a>"));
    } else if (!line.strong.isEmpty())
        html = marked(line.text, line.strong, QStringLiteral("<b>"), QStringLiteral("</b>"));
    else
        html = marked(line.text, line.quiet,
                      QStringLiteral("<span style='color:%1'>").arg(shown("#333", background)),
                      QStringLiteral("</span>"));
    // Before the line breaks are replaced, as largeArrow() looks for the newline to end its span.
    if (line.kind == RunLine::Kind::Turned)
        html = largeArrow(html);
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    const QString shade = colour(line.kind, background);
    // Both arguments go in with one arg() call, so that a "%1" in the line's own text is not taken
    // for a placeholder.
    if (!shade.isEmpty())
        html = QStringLiteral("<span style='color:%1'>%2</span>").arg(shade, html);
    return line.ruled ? QStringLiteral("<hr>") + html : html;
}

QColor recolouredLine(const QColor &colour, const QColor &before, const QColor &after)
{
    // Must list each colour that runLineHtml() and colour() use, or such text keeps its old shade
    // when the theme changes. The shade is recognised by working out anew what each looked like on
    // `before`; if two came out alike, the first listed wins.
    for (const char *light : {"#393", "#000", "#666", "#333"})
        if (QColor(shown(light, before)) == colour)
            return QColor(shown(light, after));
    return colour;
}
