#pragma once

// The text of the info page, as the small subset of HTML that
// QTextDocument reads: <p> for paragraphs, <b> for emphasis. A non-breaking
// hyphen (U+2011) keeps "270°-" and "90°-" with the word that follows, a
// narrow no-break space (U+202F) keeps a number with its unit, a no-break
// space (U+00A0) keeps a range of rows together (a string ends after
// each escape that a hex digit or letter would follow, as lupdate would
// read on), and soft
// hyphens (&shy;) mark where long words may be divided. The info picture
// is set from it in each language (tools/make_info_picture), and the
// browser edition reads it out; each part has a name by which the page asks
// for it.

#include "texts/translation.h"

namespace quorastel::infotext {

//: The heading, in capitals, over the whole page: it must fit on one line
//: of about 900 pixels.
inline constexpr Phrase kHeading =
    Translatable("InfoPage", "DER 270°\u2011UMLENKMAGNET", "heading");

//: The left column of the info page, HTML: <p> paragraphs, <b> bold,
//: &shy; where a long word may be divided. It must fit 446 pixels wide
//: and 470 high at 14 pixels a letter and 20 a line.
inline constexpr Phrase kLeftColumn = Translatable(
    "InfoPage",
    "<p>Medizinische Linear&shy;beschleuniger für die Bestrahlung sind in der Regel horizontal "
    "aufgebaut. Ihr Elektronen&shy;strahl muss deshalb um 90° zur Patienten&shy;liege hin "
    "umgelenkt werden. Anschließend wird er direkt zur Therapie genutzt oder auf ein Target "
    "(meist aus Wolfram) gelenkt, in dem sehr harte Röntgen&shy;strahlung für die "
    "Tumor&shy;therapie entsteht.</p>"
    "<p>Die Elektronen, die den Beschleuniger verlassen, haben allerdings nicht alle dieselbe "
    "Energie und damit nicht denselben Impuls: Der Strahl hat eine Impuls&shy;breite. Ein "
    "einfacher 90°\u2011Sektor&shy;magnet würde ihn daher stark aufweiten: Im Magnetfeld läuft "
    "jedes Elektron auf einer Kreisbahn, deren Radius mit seinem Impuls wächst, und verlässt "
    "das Feld je nach Impuls an anderer Stelle und in anderer Richtung. In der Simulation "
    "steht die Geschwindigkeit für den Impuls, und so gelten ihre Bahnen auch für "
    "relativistische Elektronen.</p>"
    "<p>Ein <b>270°\u2011Umlenk&shy;magnet</b> aus drei 90°\u2011Sektoren dagegen "
    "<b>fokussiert</b> den Strahl, nachdem er die drei Felder durchlaufen hat – "
    "gleichgültig, ob die Impulse der Elektronen voneinander abweichen oder das "
    "einfallende Strahlen&shy;bündel divergent ist. Weil Ort und Richtung der Elektronen am "
    "Ausgang nicht von ihrem Impuls abhängen, nennt man die Anordnung achromatisch.</p>",
    "left column");

//: The right column of the info page, above the figure's caption; HTML as
//: the left column.
inline constexpr Phrase kRightColumn = Translatable(
    "InfoPage",
    "<p>Ein Target aus Metall im Fokus liefert harte, nach vorn gebündelte "
    "Röntgen&shy;bremsstrahlung. Im vereinfachten Modell der Simulation liegen die Fokusse "
    "aber auseinander: bei verschiedenen Impulsen etwa in den Bildzeilen 354\u00A0"
    "bis\u00A0"
    "362, bei Divergenz in den Zeilen 250\u00A0"
    "bis\u00A0"
    "280.</p>",
    "right column");

//: The caption over the figure, in italics; it must end above the figure.
inline constexpr Phrase kFigureCaption =
    Translatable("InfoPage",
                 "<p>Achromatische Wirkung des 270°\u2011Umlenkmagneten auf fünf Elektronen, "
                 "deren Geschwindigkeiten sich um je 8\u202F% unterscheiden:</p>",
                 "figure caption");

} // namespace quorastel::infotext
