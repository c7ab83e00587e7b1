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
// for it. The info page has two pages: the bending magnet (kHeading to
// kFigureCaption), and the magnet in a real accelerator (the kSecond...
// parts), which Button6 shows.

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

//: The second page's heading, in capitals: it must fit on one line of
//: about 900 pixels.
inline constexpr Phrase kSecondHeading =
    Translatable("InfoPage", "IM ECHTEN BESCHLEUNIGER", "second heading");

//: The second page's left column, HTML as the first page's: the rigidity,
//: why the paths hold for relativistic electrons, typical numbers. It must
//: fit 446 pixels wide and 470 high at 14 pixels a letter and 20 a line.
inline constexpr Phrase kSecondLeftColumn = Translatable(
    "InfoPage",
    "<p>Im Magnetfeld B läuft ein Elektron mit dem Impuls p auf einem Kreis vom Radius "
    "<b>ρ\u00A0=\u00A0"
    "p\u00A0/\u00A0(e\u00A0"
    "B)</b>. Das Produkt Bρ\u00A0=\u00A0"
    "p\u00A0/\u00A0"
    "e heißt magnetische Steifigkeit: bei 6\u00A0"
    "MeV kinetischer Energie 21,7\u00A0"
    "mT\u00A0"
    "m, bei 10\u00A0"
    "MeV 35,0\u00A0"
    "mT\u00A0"
    "m, bei 20\u00A0"
    "MeV 68,4\u00A0"
    "mT\u00A0"
    "m.</p><p>Die Kraft des Feldes steht stets senkrecht zur Bewegung. Sie lenkt das Elektron "
    "ab, ändert aber weder den Betrag seines Impulses noch seine Energie. Darum gilt der "
    "Radius auch für relativistische Elektronen, die fast mit Licht&shy;geschwindigkeit "
    "fliegen. In der Simulation ist der Radius v\u00A0/\u00A0"
    "B mit der Geschwindigkeit v: Sie steht für den Impuls, und jede gezeichnete Bahn ist "
    "genau die Bahn eines Elektrons mit dem Impuls p₀\u00A0v\u00A0/\u00A0"
    "3.</p><p>Steht ein Pixel für 0,3\u00A0"
    "mm, so hat die mittlere Bahn beim Start den Radius 4,5\u00A0"
    "cm; Elektronen von 6\u00A0"
    "MeV brauchen dafür 0,48\u00A0"
    "T.</p><p><b>Typische Zahlen:</b> Klinische Beschleuniger liefern Elektronen von etwa 6 "
    "bis 20\u00A0"
    "MeV. Gemessen an einem Gerät für 6\u2011"
    "MV\u2011"
    "Röntgen&shy;strahlung: 6,51\u00A0"
    "MeV, eine spektrale Breite von 20\u202F% (Halbwerts&shy;breite) und ein Brennfleck von "
    "etwa 1,4\u00A0×\u00A0"
    "2,1\u00A0"
    "mm.</p>",
    "second left column");

//: The second page's right column, HTML as the left: why three 90° sectors,
//: and what the model leaves out.
inline constexpr Phrase kSecondRightColumn = Translatable(
    "InfoPage",
    "<p><b>Warum drei 90°\u2011"
    "Sektoren?</b> Ein einzelner Sektor lenkt Elektronen größeren Impulses auf einem größeren "
    "Kreis: Sie verlassen ihn an anderer Stelle und in anderer Richtung. Drei Sektoren mit "
    "Lücken dazwischen sind so bemessen, dass sich diese Abweichungen bis zum Ausgang "
    "aufheben: Ort und Richtung am Ausgang hängen in erster Näherung nicht vom Impuls ab. So "
    "bleibt der Brennfleck klein, obwohl der Strahl eine Impuls&shy;breite hat.</p><p><b>Was "
    "das Modell weglässt:</b> Sein Feld setzt an den Kanten der Magnete schlagartig ein, ohne "
    "Streufeld, und diese Kanten sind Pixel&shy;stufen. Der Euler&shy;schritt lässt die "
    "Geschwindigkeit im Feld ein wenig wachsen, um etwa 0,3\u202F% je Viertelkreis. Die "
    "Divergenz des Modells ist weit größer als die eines echten, nahezu parallelen Strahls. "
    "Und die Bahnen liegen in einer Ebene: Wie ein echter Magnet den Strahl auch senkrecht "
    "dazu bündelt, zeigt das Modell nicht.</p>",
    "second right column");

} // namespace quorastel::infotext
