<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>BrowserLacks</name>
    <message>
        <source>In diesem Browser nicht verfügbar</source>
        <comment>plot unavailable</comment>
        <translation>Not available in this browser</translation>
    </message>
    <message>
        <source>Die Treffer über B kann dieser Browser nicht berechnen: Ihm fehlen Web Worker, die jeder aktuelle Browser hat.</source>
        <comment>plot unavailable description</comment>
        <translation>This browser cannot compute the hits over B: it lacks Web Workers, which every current browser has.</translation>
    </message>
    <message>
        <source>Dieser Browser kann keine Bilder speichern.</source>
        <comment>cannot save</comment>
        <translation>This browser cannot save pictures.</translation>
    </message>
    <message>
        <source>Ihm fehlt CompressionStream, mit dem die Seite die PNG-Datei packt. Jeder aktuelle Browser, etwa Chrome, Edge, Firefox oder Safari, hat es.</source>
        <comment>cannot save why</comment>
        <translation>It lacks CompressionStream, with which the page packs the PNG file. Every current browser, such as Chrome, Edge, Firefox or Safari, has it.</translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>Quorastel braucht JavaScript.</source>
        <comment>no script</comment>
        <translation>Quorastel needs JavaScript.</translation>
    </message>
    <message>
        <source>Quorastel konnte nicht starten: %1</source>
        <comment>start failed</comment>
        <extracomment>%1 is the browser&apos;s reason, in English.</extracomment>
        <translation>Quorastel could not start: %1</translation>
    </message>
    <message>
        <source>Quorastel wurde beendet.</source>
        <comment>ended</comment>
        <translation>Quorastel has ended.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <comment>restart</comment>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Quorastel braucht einen aktuellen Browser, etwa Chrome, Edge, Firefox oder Safari.</source>
        <comment>unsupported</comment>
        <translation>Quorastel needs a current browser, such as Chrome, Edge, Firefox or Safari.</translation>
    </message>
    <message>
        <source>Aus dem Link nicht übernommen: %1</source>
        <comment>link ignored</comment>
        <extracomment>%1 lists the settings of the address that were not used, &quot;field=9&quot;.</extracomment>
        <translation>Not taken from the link: %1</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <comment>copy link</comment>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Der Link zu diesen Einstellungen:</source>
        <comment>link to copy</comment>
        <extracomment>Shown above the link where the browser does not let the page copy it.</extracomment>
        <translation>The link to these settings:</translation>
    </message>
    <message>
        <source>Der Link ist kopiert.</source>
        <comment>link copied</comment>
        <translation>The link has been copied.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>ok</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Details</source>
        <comment>details</comment>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Farben nach Geschwindigkeit</source>
        <extracomment>An entry of the picture&apos;s menu, checked while the five paths are coloured from the slowest electron to the fastest.</extracomment>
        <translation>Colours by speed</translation>
    </message>
    <message>
        <source>langsam</source>
        <extracomment>The legend of the colours by speed: the word before the slowest electron&apos;s.</extracomment>
        <translation>slow</translation>
    </message>
    <message>
        <source>schnell</source>
        <extracomment>The legend of the colours by speed: the word after the fastest electron&apos;s.</extracomment>
        <translation>fast</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Magnetfeld B</source>
        <translation>Magnetic field B</translation>
    </message>
    <message>
        <source>Dispersion der Geschwindigkeit</source>
        <translation>Velocity dispersion</translation>
    </message>
    <message>
        <source>Divergenz des Strahlenbündels</source>
        <translation>Beam divergence</translation>
    </message>
    <message>
        <source>Position des Targets</source>
        <translation>Target position</translation>
    </message>
    <message>
        <source>Stellt die Stärke B des Magnetfelds ein, von 0 bis %1.</source>
        <extracomment>%1 is the largest field strength, such as &quot;3,6&quot;.</extracomment>
        <translation>Sets the strength B of the magnetic field, from 0 to %1.</translation>
    </message>
    <message>
        <source>Verschiebt das Target senkrecht: seine Oberkante liegt in Bildzeile %1 (oben) bis %2 (unten).</source>
        <extracomment>%1 and %2 are the picture rows of the target&apos;s highest and lowest place.</extracomment>
        <translation>Moves the target up and down: its top edge lies on picture row %1 (top) to %2 (bottom).</translation>
    </message>
    <message>
        <source>B = %1</source>
        <extracomment>A field strength, such as &quot;B = 2,011&quot;; in the slider&apos;s tooltip and beside it.</extracomment>
        <translation>B = %1</translation>
    </message>
    <message>
        <source>Oberkante des Targets in Bildzeile %1</source>
        <extracomment>%1 is the picture row of the target&apos;s top, such as &quot;492&quot;; in the slider&apos;s tooltip.</extracomment>
        <translation>Top edge of the target on picture row %1</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <extracomment>The same beside the slider&apos;s caption, where there is less room.</extracomment>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A percentage: %1 is its number, such as &quot;4,0&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>monoenergetisch</source>
        <extracomment>The read-out over the picture while all electrons are equally fast.</extracomment>
        <translation>monoenergetic</translation>
    </message>
    <message>
        <source>Geschwindigkeitsdispersion: %1</source>
        <extracomment>The read-out over the picture: %1 is a percentage, such as &quot;8,0 %&quot;.</extracomment>
        <translation>Velocity dispersion: %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Quits the program.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Zeigt die Erklärung des Umlenkmagneten.</source>
        <translation>Shows the explanation of the bending magnet.</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Schließt die Erklärung und zeigt wieder die Bahnen.</source>
        <translation>Closes the explanation and shows the paths again.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stellt alle vier Regler wieder auf ihre Anfangswerte.</source>
        <translation>Sets all four sliders back to their starting values.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 says what it does, %2 names its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stellt den Geschwindigkeitsunterschied b benachbarter Elektronen ein, von 0 bis %1.</source>
        <extracomment>%1 is the largest speed difference, such as &quot;0,24&quot;.</extracomment>
        <translation>Sets the difference b in speed between neighbouring electrons, from 0 to %1.</translation>
    </message>
    <message>
        <source>Stellt den Unterschied c der Startrichtungen benachbarter Elektronen ein, von 0 bis %1.</source>
        <extracomment>%1 is the largest difference of direction, such as &quot;0,2&quot;.</extracomment>
        <translation>Sets the difference c in starting direction between neighbouring electrons, from 0 to %1.</translation>
    </message>
    <message>
        <source>Dispersion b = %1: Geschwindigkeitsschritt %2 zwischen benachbarten Elektronen, insgesamt ±%3</source>
        <extracomment>The dispersion slider&apos;s value in its tooltip: %1 is the speed difference b between neighbouring electrons, such as &quot;0,120&quot;, %2 the same as a percentage of the central speed, &quot;4,0 %&quot;, and %3 how far the fastest and the slowest electron lie from the central one, twice that, &quot;8,0 %&quot;.</extracomment>
        <translation>Dispersion b = %1: speed step %2 between neighbouring electrons, ±%3 in all</translation>
    </message>
    <message>
        <source>Schritt %1, ±%2</source>
        <extracomment>The same beside the slider, where there is less room: %1 is the step between neighbours, %2 the whole spread either way, such as &quot;4,0 %&quot; and &quot;8,0 %&quot;.</extracomment>
        <translation>step %1, ±%2</translation>
    </message>
    <message>
        <source>Divergenz c = %1: größter Startwinkel ±%2 mrad (%3°) ohne Dispersion</source>
        <extracomment>The divergence slider&apos;s value in its tooltip: %1 is the difference c of the start directions, such as &quot;0,050&quot;, %2 the angle in milliradians at which the outermost electrons start while all are equally fast, &quot;33,3&quot;, %3 the same in degrees, &quot;1,91&quot;.</extracomment>
        <translation>Divergence c = %1: largest start angle ±%2 mrad (%3°) without dispersion</translation>
    </message>
    <message>
        <source>±%1 mrad</source>
        <extracomment>The same beside the slider, where there is less room: the largest start angle in milliradians, such as &quot;33,3&quot;.</extracomment>
        <translation>±%1 mrad</translation>
    </message>
    <message>
        <source>Berechnet die Bahnen der fünf Elektronen und zeichnet sie.</source>
        <translation>Computes the paths of the five electrons and draws them.</translation>
    </message>
    <message>
        <source>Im echten Beschleuniger</source>
        <extracomment>The button on the info page that shows its second page, named as that page&apos;s heading.</extracomment>
        <translation>In a real accelerator</translation>
    </message>
    <message>
        <source>Zeigt die zweite Seite der Erklärung: der Umlenkmagnet in einem echten Beschleuniger, mit seinen Zahlen.</source>
        <translation>Shows the second page of the explanation: the bending magnet in a real accelerator, with its numbers.</translation>
    </message>
    <message>
        <source>Zeigt wieder die erste Seite der Erklärung.</source>
        <extracomment>What Zurück does on the info page&apos;s second page.</extracomment>
        <translation>Shows the first page of the explanation again.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Die Datei ist kein Bild im Format BMP oder PNG.</source>
        <translation>The file is not a picture in BMP or PNG format.</translation>
    </message>
    <message>
        <source>Diese Art von Bild liest das Programm nicht: Ein Magnetbild ist ein BMP mit 24 Bit je Pixel ohne Kompression oder ein PNG mit höchstens 8 Bit je Farbkanal, ohne Transparenz.</source>
        <translation>The program does not read this kind of picture: a magnet picture is a BMP with 24 bits per pixel and no compression, or a PNG with at most 8 bits per colour channel and no transparency.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder unvollständig.</source>
        <translation>The file is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für ein Magnetbild.</source>
        <translation>The file is too large for a magnet picture.</translation>
    </message>
    <message>
        <source>Die Datei ist kein brauchbares Magnetbild.</source>
        <translation>The file is not a usable magnet picture.</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Das Programm darf die Datei nicht lesen.</source>
        <translation>The program is not allowed to read the file.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>That is a folder, not a file.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht lesen.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Das Programm darf dort nicht schreiben.</source>
        <translation>The program is not allowed to write there.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>There is already a folder of this name.</translation>
    </message>
    <message>
        <source>Die Datei wäre zu groß.</source>
        <translation>The file would be too large.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>Das Magnetbild „%1“ wurde nicht geladen.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>The magnet picture “%1” was not opened.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ wurde nicht gespeichert.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>The picture “%1” was not saved.</translation>
    </message>
    <message>
        <source>Das Magnetbild „%1“ wurde nicht gespeichert.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>The magnet picture “%1” was not saved.</translation>
    </message>
    <message>
        <source>Dafür reicht der Arbeitsspeicher nicht.</source>
        <translation>There is not enough memory for it.</translation>
    </message>
    <message>
        <source>Der Magnet im Fenster bleibt unverändert.</source>
        <translation>The magnet in the window stays as it was.</translation>
    </message>
    <message>
        <source>Eine vorhandene Datei dieses Namens bleibt unverändert.</source>
        <translation>An existing file of this name stays as it was.</translation>
    </message>
    <message>
        <source>Aus der Datei kamen zu lange keine Daten; das Programm wartet nicht länger auf sie.</source>
        <translation>No data came from the file for too long; the program has stopped waiting for it.</translation>
    </message>
    <message>
        <source>Die Datei nahm zu lange keine Daten an; das Programm wartet nicht länger auf sie.</source>
        <translation>The file took no data for too long; the program has stopped waiting for it.</translation>
    </message>
    <message>
        <source>Das Programm wartet noch auf die Datei „%1“.</source>
        <extracomment>%1 is the file the program waits for.</extracomment>
        <translation>The program is still waiting for the file “%1”.</translation>
    </message>
    <message>
        <source>Erst wenn es mit ihr fertig ist, lädt oder speichert es eine weitere Datei. Es wartet höchstens %1 Sekunden auf sie.</source>
        <extracomment>%1 is the most seconds that the program waits for a file.</extracomment>
        <translation>Only once it is done with it does it open or save another file. It waits for it for at most %1 seconds.</translation>
    </message>
    <message>
        <source>Das Bild ist %3 × %4 Pixel groß; ein Magnetbild muss genau %1 × %2 Pixel groß sein.</source>
        <extracomment>%1 and %2 are the width and height a magnet picture must have, %3 and %4 the picture&apos;s own.</extracomment>
        <translation>The picture is %3 × %4 pixels; a magnet picture must be exactly %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht geladen.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>The file “%1” was not opened.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ enthält kein reines Weiß oder fast keines.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>The picture “%1” has no pure white, or almost none.</translation>
    </message>
    <message>
        <source>Nur rein weiße Pixel (Rot, Grün und Blau je 255) sind frei von Feld; alle anderen liegen im Feld, auch fast weiße. In diesem Bild sind viele Pixel fast weiß: Wurde es mit weniger Farben gespeichert, etwa als PNG mit 16 Farben, so speichern Sie es mit allen Farben neu. Das Magnetbild ist geladen und wird gezeigt, wie es ist.</source>
        <translation>Only pixels of pure white (red, green and blue 255 each) are free of field; all others lie in the field, nearly white ones too. Many pixels of this picture are nearly white: if it was saved with fewer colours, such as a PNG of 16 colours, save it again with all its colours. The magnet picture is opened and shown as it is.</translation>
    </message>
    <message>
        <source>Auf diese Datei müsste das Programm warten, doch das System gibt ihm dafür gerade keinen weiteren Thread.</source>
        <translation>The program would have to wait for this file, but the system gives it no further thread for that now.</translation>
    </message>
    <message>
        <source>Der Name führt zu keiner Datei, sondern zu einer Verbindung, die das Programm selbst offen hält.</source>
        <translation>The name leads to no file but to a connection that the program itself holds open.</translation>
    </message>
</context>
<context>
    <name>Hits</name>
    <message>
        <source>Im Target: %1 von %2</source>
        <extracomment>Under the picture: how many of the five electrons the last run left in the target. %1 is that number, %2 how many there are, 5.</extracomment>
        <translation>In the target: %1 of %2</translation>
    </message>
    <message>
        <source>Fleckbreite %1 px</source>
        <extracomment>Under the picture: the width of the spot that the electrons make in the target, from the leftmost to the rightmost, in pixels (%1).</extracomment>
        <translation>Spot width %1 px</translation>
    </message>
    <message>
        <source>%1 von %2 Elektronen im Target</source>
        <extracomment>What a screen reader says of a run once the sliders rest: %1 electrons of %2 (5) end in the target.</extracomment>
        <translation>%1 of %2 electrons in the target</translation>
    </message>
    <message>
        <source>Treffer über B</source>
        <extracomment>The caption of the plot of the hits (vertical axis) over the field strength B (horizontal axis).</extracomment>
        <translation>Hits over B</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The plot&apos;s horizontal axis: the field strength, named as on its slider.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>Treffer bei B %1.</source>
        <extracomment>The plot in words, for screen readers: the field strengths at which electrons end in the target. %1 lists them, such as &quot;von 1,641 bis 2,809 und bei 2,811&quot;.</extracomment>
        <translation>Hits at B %1.</translation>
    </message>
    <message>
        <source>Bei keinem B trifft ein Elektron das Target.</source>
        <extracomment>No field strength brings any electron into the target.</extracomment>
        <translation>No electron hits the target at any B.</translation>
    </message>
    <message>
        <source>Dort sind jeweils alle %1 Elektronen im Target.</source>
        <extracomment>After the list of field strengths with hits, when all %1 (5) electrons hit at each of them.</extracomment>
        <translation>All %1 electrons are in the target there.</translation>
    </message>
    <message>
        <source>Alle %1 Elektronen im Target bei B %2.</source>
        <extracomment>After the list of field strengths with hits: where all %1 (5) electrons hit; %2 lists those field strengths as the list before.</extracomment>
        <translation>All %1 electrons in the target at B %2.</translation>
    </message>
    <message>
        <source>Nie sind alle %1 Elektronen zugleich im Target.</source>
        <extracomment>After the list of field strengths with hits, when at none of them all %1 (5) electrons hit at once.</extracomment>
        <translation>The %1 electrons are never all in the target at once.</translation>
    </message>
    <message>
        <source>von %1 bis %2</source>
        <extracomment>In a list of field strengths: a band of them, from %1 to %2.</extracomment>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>bei %1</source>
        <extracomment>In a list of field strengths: a single one, %1.</extracomment>
        <translation>at %1</translation>
    </message>
    <message>
        <source>in %1 weiteren Bereichen</source>
        <extracomment>At the end of a list of field strengths: %1 more bands, not named.</extracomment>
        <translation>in %1 more bands</translation>
    </message>
    <message>
        <source>in 1 weiteren Bereich</source>
        <extracomment>The same for a single band more.</extracomment>
        <translation>in 1 more band</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Between the items of a list, such as &quot;bei 2,811, von 3,102 bis 3,140&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <extracomment>Before the last item of a list, such as &quot;von 1,641 bis 2,809 und bei 2,811&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Die Treffer werden für die neuen Einstellungen berechnet.</source>
        <extracomment>While the plot&apos;s curve is computed for new settings.</extracomment>
        <translation>The hits are being computed for the new settings.</translation>
    </message>
    <message>
        <source>Nach einer Schleife durch die Sektoren treffen Elektronen bei B %1.</source>
        <extracomment>After the rest of the plot&apos;s description: the field strengths at which electrons end in the target only after circling once more through the sectors; %1 lists them as the list before.</extracomment>
        <translation>After a loop through the sectors, electrons hit at B %1.</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>DER 270°‑UMLENKMAGNET</source>
        <comment>heading</comment>
        <extracomment>The heading, in capitals, over the whole page: it must fit on one line of about 900 pixels.</extracomment>
        <translation>THE 270°&#xa0;BENDING MAGNET</translation>
    </message>
    <message>
        <source>&lt;p&gt;Medizinische Linear&amp;shy;beschleuniger für die Bestrahlung sind in der Regel horizontal aufgebaut. Ihr Elektronen&amp;shy;strahl muss deshalb um 90° zur Patienten&amp;shy;liege hin umgelenkt werden. Anschließend wird er direkt zur Therapie genutzt oder auf ein Target (meist aus Wolfram) gelenkt, in dem sehr harte Röntgen&amp;shy;strahlung für die Tumor&amp;shy;therapie entsteht.&lt;/p&gt;&lt;p&gt;Die Elektronen, die den Beschleuniger verlassen, haben allerdings nicht alle dieselbe Energie und damit nicht denselben Impuls: Der Strahl hat eine Impuls&amp;shy;breite. Ein einfacher 90°‑Sektor&amp;shy;magnet würde ihn daher stark aufweiten: Im Magnetfeld läuft jedes Elektron auf einer Kreisbahn, deren Radius mit seinem Impuls wächst, und verlässt das Feld je nach Impuls an anderer Stelle und in anderer Richtung. In der Simulation steht die Geschwindigkeit für den Impuls, und so gelten ihre Bahnen auch für relativistische Elektronen.&lt;/p&gt;&lt;p&gt;Ein &lt;b&gt;270°‑Umlenk&amp;shy;magnet&lt;/b&gt; aus drei 90°‑Sektoren dagegen &lt;b&gt;fokussiert&lt;/b&gt; den Strahl, nachdem er die drei Felder durchlaufen hat – gleichgültig, ob die Impulse der Elektronen voneinander abweichen oder das einfallende Strahlen&amp;shy;bündel divergent ist. Weil Ort und Richtung der Elektronen am Ausgang nicht von ihrem Impuls abhängen, nennt man die Anordnung achromatisch.&lt;/p&gt;</source>
        <comment>left column</comment>
        <extracomment>The left column of the info page, HTML: &lt;p&gt; paragraphs, &lt;b&gt; bold, &amp;shy; where a long word may be divided. It must fit 446 pixels wide and 470 high at 14 pixels a letter and 20 a line.</extracomment>
        <translation>&lt;p&gt;Medical linear accel&amp;shy;erators for radio&amp;shy;therapy are usually mounted horizontally. Their electron beam must therefore be bent through 90° towards the patient couch. It is then used directly for therapy or steered onto a target (usually made of tungsten) in which very hard X‑rays for tumour therapy are produced.&lt;/p&gt;&lt;p&gt;The electrons that leave the accelerator, however, do not all have the same energy and hence not the same momentum: the beam has a momentum spread. A simple 90°&#xa0;sector magnet would therefore spread it widely: in the magnetic field each electron moves on a circular path whose radius grows with its momentum, and it leaves the field at a position and in a direction that depend on its momentum. In the simulation the speed stands for the momentum, and so its paths hold for relativistic electrons too.&lt;/p&gt;&lt;p&gt;A &lt;b&gt;270°&#xa0;bending magnet&lt;/b&gt; made of three 90°&#xa0;sectors, by contrast, &lt;b&gt;focuses&lt;/b&gt; the beam once it has passed through the three fields – whether the momenta of the electrons differ from one another or the incoming beam is divergent. Because the electrons’ position and direction at the exit do not depend on their momentum, the arrangement is called achromatic.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Ein Target aus Metall im Fokus liefert harte, nach vorn gebündelte Röntgen&amp;shy;bremsstrahlung. Im vereinfachten Modell der Simulation liegen die Fokusse aber auseinander: bei verschiedenen Impulsen etwa in den Bildzeilen 354&#xa0;bis&#xa0;362, bei Divergenz in den Zeilen 250&#xa0;bis&#xa0;280.&lt;/p&gt;</source>
        <comment>right column</comment>
        <extracomment>The right column of the info page, above the figure&apos;s caption; HTML as the left column.</extracomment>
        <translation>&lt;p&gt;A metal target in the focus yields hard X‑ray brems&amp;shy;strahlung, concentrated in the forward direction. In the simplified model of the simulation, however, the foci lie apart: for different momenta at about picture rows 354&#xa0;to&#xa0;362, with divergence at rows 250&#xa0;to&#xa0;280.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Achromatische Wirkung des 270°‑Umlenkmagneten auf fünf Elektronen, deren Geschwindigkeiten sich um je 8&#x202f;% unterscheiden:&lt;/p&gt;</source>
        <comment>figure caption</comment>
        <extracomment>The caption over the figure, in italics; it must end above the figure.</extracomment>
        <translation>&lt;p&gt;Achromatic action of the 270°&#xa0;bending magnet on five electrons whose speeds differ by 8% from one to the next:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IM ECHTEN BESCHLEUNIGER</source>
        <comment>second heading</comment>
        <extracomment>The second page&apos;s heading, in capitals: it must fit on one line of about 900 pixels.</extracomment>
        <translation>IN A REAL ACCELERATOR</translation>
    </message>
    <message>
        <source>&lt;p&gt;Im Magnetfeld B läuft ein Elektron mit dem Impuls p auf einem Kreis vom Radius &lt;b&gt;ρ&#xa0;=&#xa0;p&#xa0;/&#xa0;(e&#xa0;B)&lt;/b&gt;. Das Produkt Bρ&#xa0;=&#xa0;p&#xa0;/&#xa0;e heißt magnetische Steifigkeit: bei 6&#xa0;MeV kinetischer Energie 21,7&#xa0;mT&#xa0;m, bei 10&#xa0;MeV 35,0&#xa0;mT&#xa0;m, bei 20&#xa0;MeV 68,4&#xa0;mT&#xa0;m.&lt;/p&gt;&lt;p&gt;Die Kraft des Feldes steht stets senkrecht zur Bewegung. Sie lenkt das Elektron ab, ändert aber weder den Betrag seines Impulses noch seine Energie. Darum gilt der Radius auch für relativistische Elektronen, die fast mit Licht&amp;shy;geschwindigkeit fliegen. In der Simulation ist der Radius v&#xa0;/&#xa0;B mit der Geschwindigkeit v: Sie steht für den Impuls, und jede gezeichnete Bahn ist genau die Bahn eines Elektrons mit dem Impuls p₀&#xa0;v&#xa0;/&#xa0;3.&lt;/p&gt;&lt;p&gt;Steht ein Pixel für 0,3&#xa0;mm, so hat die mittlere Bahn beim Start den Radius 4,5&#xa0;cm; Elektronen von 6&#xa0;MeV brauchen dafür 0,48&#xa0;T.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Typische Zahlen:&lt;/b&gt; Klinische Beschleuniger liefern Elektronen von etwa 6 bis 20&#xa0;MeV. Gemessen an einem Gerät für 6‑MV‑Röntgen&amp;shy;strahlung: 6,51&#xa0;MeV, eine spektrale Breite von 20&#x202f;% (Halbwerts&amp;shy;breite) und ein Brennfleck von etwa 1,4&#xa0;×&#xa0;2,1&#xa0;mm.&lt;/p&gt;</source>
        <comment>second left column</comment>
        <extracomment>The second page&apos;s left column, HTML as the first page&apos;s: the rigidity, why the paths hold for relativistic electrons, typical numbers. It must fit 446 pixels wide and 470 high at 14 pixels a letter and 20 a line.</extracomment>
        <translation>&lt;p&gt;In a magnetic field B an electron of momentum p moves on a circle of radius &lt;b&gt;ρ&#xa0;=&#xa0;p&#xa0;/&#xa0;(e&#xa0;B)&lt;/b&gt;. The product Bρ&#xa0;=&#xa0;p&#xa0;/&#xa0;e is called the magnetic rigidity: 21.7&#xa0;mT&#xa0;m at 6&#xa0;MeV kinetic energy, 35.0&#xa0;mT&#xa0;m at 10&#xa0;MeV, 68.4&#xa0;mT&#xa0;m at 20&#xa0;MeV.&lt;/p&gt;&lt;p&gt;The field’s force is always at right angles to the motion. It deflects the electron but changes neither the size of its momentum nor its energy. So the radius holds for relativistic electrons too, which fly at almost the speed of light. In the simulation the radius is v&#xa0;/&#xa0;B with the speed v: it stands for the momentum, and every path drawn is exactly the path of an electron of momentum p₀&#xa0;v&#xa0;/&#xa0;3.&lt;/p&gt;&lt;p&gt;With one pixel standing for 0.3&#xa0;mm, the central path has a radius of 4.5&#xa0;cm at the start; electrons of 6&#xa0;MeV need 0.48&#xa0;T for it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Typical numbers:&lt;/b&gt; clinical accelerators deliver electrons of about 6 to 20&#xa0;MeV. Measured on a machine for 6&#xa0;MV X‑rays: 6.51&#xa0;MeV, a spectral width of 20% (full width at half maximum) and a focal spot of about 1.4&#xa0;×&#xa0;2.1&#xa0;mm.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Warum drei 90°‑Sektoren?&lt;/b&gt; Ein einzelner Sektor lenkt Elektronen größeren Impulses auf einem größeren Kreis: Sie verlassen ihn an anderer Stelle und in anderer Richtung. Drei Sektoren mit Lücken dazwischen sind so bemessen, dass sich diese Abweichungen bis zum Ausgang aufheben: Ort und Richtung am Ausgang hängen in erster Näherung nicht vom Impuls ab. So bleibt der Brennfleck klein, obwohl der Strahl eine Impuls&amp;shy;breite hat.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Was das Modell weglässt:&lt;/b&gt; Sein Feld setzt an den Kanten der Magnete schlagartig ein, ohne Streufeld, und diese Kanten sind Pixel&amp;shy;stufen. Der Euler&amp;shy;schritt lässt die Geschwindigkeit im Feld ein wenig wachsen, um etwa 0,3&#x202f;% je Viertelkreis. Die Divergenz des Modells ist weit größer als die eines echten, nahezu parallelen Strahls. Und die Bahnen liegen in einer Ebene: Wie ein echter Magnet den Strahl auch senkrecht dazu bündelt, zeigt das Modell nicht.&lt;/p&gt;</source>
        <comment>second right column</comment>
        <extracomment>The second page&apos;s right column, HTML as the left: why three 90° sectors, and what the model leaves out.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Why three 90°&#xa0;sectors?&lt;/b&gt; A single sector bends electrons of higher momentum on a larger circle: they leave it at another position and in another direction. Three sectors with gaps between them are dimensioned so that these deviations cancel by the exit: to first order, position and direction at the exit do not depend on the momentum. So the focal spot stays small although the beam has a momentum spread.&lt;/p&gt;&lt;p&gt;&lt;b&gt;What the model leaves out:&lt;/b&gt; its field begins abruptly at the magnets’ edges, without a fringe field, and these edges are pixel steps. The Euler step lets the speed grow a little in the field, by about 0.3% per quarter circle. The model’s divergence is far larger than that of a real, almost parallel beam. And the paths lie in one plane: how a real magnet also focuses the beam at right angles to it, the model does not show.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Esc</source>
        <extracomment>The Escape key, as the language&apos;s keyboards label it.</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Strg+%1</source>
        <extracomment>A key held with Ctrl, as the language&apos;s keyboards label Ctrl: %1 is the key, such as &quot;Q&quot;.</extracomment>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Bild abwärts</source>
        <extracomment>The Page Down key, as the language&apos;s keyboards label it.</extracomment>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Umschalt+%1</source>
        <extracomment>A key held with Shift, as the language&apos;s keyboards label Shift: %1 is the key, such as &quot;S&quot;.</extracomment>
        <translation>Shift+%1</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <extracomment>The space bar, as the language&apos;s keyboards label it.</extracomment>
        <translation>Space</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Sprache / Language</source>
        <comment>menu</comment>
        <extracomment>The menu entry that chooses the language. It stays recognisable to someone who reads none of the program&apos;s languages well: keep the German and the English word, and add your language&apos;s.</extracomment>
        <translation>Sprache / Language</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <comment>name</comment>
        <extracomment>The name of this translation&apos;s language, as its speakers write it (&quot;English&quot;, &quot;Français&quot;): the language menu lists it so.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Versuche</source>
        <extracomment>The menu of prepared experiments.</extracomment>
        <translation>Experiments</translation>
    </message>
    <message>
        <source>Feldbereich eines monoenergetischen Strahls</source>
        <translation>The field band of a monoenergetic beam</translation>
    </message>
    <message>
        <source>Verändere das Magnetfeld B in kleinen Schritten nach oben und nach unten, bis die Elektronen das Target gerade nicht mehr treffen.</source>
        <translation>Change the field B in small steps, up and then down, until the electrons just miss the target.</translation>
    </message>
    <message>
        <source>Das Diagramm „Treffer über B“ zeigt den ganzen Bereich, in dem der Strahl trifft. Achte im Bild darauf, wo die Bahn das Target erreicht.</source>
        <translation>The plot “Hits over B” shows the whole band in which the beam hits. Watch in the picture where the path reaches the target.</translation>
    </message>
    <message>
        <source>Der Bahnradius ändert sich mit B. Warum trifft der Strahl trotzdem über einen so breiten Bereich von B?</source>
        <translation>The radius of the path changes with B. Why does the beam still hit over such a wide band of B?</translation>
    </message>
    <message>
        <source>Ein einzelner 90°-Sektor</source>
        <translation>A single 90° sector</translation>
    </message>
    <message>
        <source>Lies am Schirm ab, wie breit das Strahlenbündel ist, und schiebe den Schirm nach oben und nach unten.</source>
        <translation>Read on the screen how wide the beam is, and move the screen up and down.</translation>
    </message>
    <message>
        <source>Die fünf Elektronen sind verschieden schnell (Farben). Hinter dem Sektor laufen ihre Bahnen immer weiter auseinander.</source>
        <translation>The five electrons have different speeds (colours). After the sector their paths move further and further apart.</translation>
    </message>
    <message>
        <source>Warum verlassen die schnelleren Elektronen den Sektor weiter außen?</source>
        <translation>Why do the faster electrons leave the sector further out?</translation>
    </message>
    <message>
        <source>Der 270°-Magnet bei 8 % Dispersion</source>
        <translation>The 270° magnet at 8 % dispersion</translation>
    </message>
    <message>
        <source>Vergleiche die Breite am Schirm mit der hinter dem einzelnen 90°-Sektor bei derselben Dispersion.</source>
        <translation>Compare the width on the screen with the one after the single 90° sector at the same dispersion.</translation>
    </message>
    <message>
        <source>In den Sektoren laufen die Bahnen auseinander; hinter dem dritten Sektor treffen sie sich wieder.</source>
        <translation>In the sectors the paths move apart; after the third sector they meet again.</translation>
    </message>
    <message>
        <source>Was bedeutet „achromatisch“ für einen Umlenkmagneten?</source>
        <translation>What does “achromatic” mean for a bending magnet?</translation>
    </message>
    <message>
        <source>Ein divergentes Strahlenbündel</source>
        <translation>A divergent beam</translation>
    </message>
    <message>
        <source>Suche mit dem Schirm die Zeile, in der die Bahnen am engsten beieinander liegen.</source>
        <translation>Use the screen to find the row in which the paths lie closest together.</translation>
    </message>
    <message>
        <source>Die Elektronen sind gleich schnell, starten aber in verschiedene Richtungen. Vergleiche ihren Abstand vor dem Magneten und hinter ihm.</source>
        <translation>The electrons are equally fast but start in different directions. Compare how far apart they are before the magnet and after it.</translation>
    </message>
    <message>
        <source>Liegt dieser Fokus an derselben Stelle wie der Fokus verschieden schneller Elektronen?</source>
        <translation>Does this focus lie in the same place as the focus of electrons of different speeds?</translation>
    </message>
    <message>
        <source>Das Target im Fokus</source>
        <translation>The target in the focus</translation>
    </message>
    <message>
        <source>Verschiebe das Target einige Zeilen nach oben und nach unten und lies jedes Mal die Fleckbreite ab.</source>
        <translation>Move the target a few rows up and down and read the spot width each time.</translation>
    </message>
    <message>
        <source>Achte auf die Fleckbreite unter dem Bild und darauf, wo sich die farbigen Bahnen kreuzen.</source>
        <translation>Watch the spot width under the picture, and where the coloured paths cross.</translation>
    </message>
    <message>
        <source>Warum soll das Target im Fokus stehen, wenn dort Röntgenstrahlung entstehen soll?</source>
        <translation>Why should the target stand in the focus when X-rays are to be produced there?</translation>
    </message>
    <message>
        <source>Starke Felder: Schleifen</source>
        <translation>Strong fields: loops</translation>
    </message>
    <message>
        <source>Erhöhe B oberhalb von 3,1 in Einzelschritten und achte darauf, wann der Strahl trifft.</source>
        <translation>Raise B above 3.1 one step at a time and watch when the beam hits.</translation>
    </message>
    <message>
        <source>Die Bahnen laufen ein zweites Mal durch die Sektoren, bevor sie das Target erreichen. Das Diagramm kennzeichnet solche Treffer.</source>
        <translation>The paths run through the sectors a second time before they reach the target. The plot marks such hits.</translation>
    </message>
    <message>
        <source>Warum ist ein Treffer bei so starkem Feld Glückssache?</source>
        <translation>Why is a hit at such a strong field a matter of luck?</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <extracomment>The headings of a task card&apos;s three parts.</extracomment>
        <translation>Task</translation>
    </message>
    <message>
        <source>Beobachte</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>A band of field strengths on the plot: from %1 to %2, such as &quot;1,641 – 2,809&quot;.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>B = %1: %2 von %3 im Target</source>
        <extracomment>The plot under the pointer: the field strength %1, such as &quot;2,345&quot;, and how many of the %3 (5) electrons end in the target there, %2.</extracomment>
        <translation>B = %1: %2 of %3 in the target</translation>
    </message>
    <message>
        <source>B = %1: %2 von %3 im Target, davon %4 nach einer Schleife</source>
        <extracomment>The same when %4 of those hits come from paths that circled through the sectors once more before they reached the target.</extracomment>
        <translation>B = %1: %2 of %3 in the target, %4 of them after a loop</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The record&apos;s column of the field strength, named as on its slider.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>Dispersion b</source>
        <translation>Dispersion b</translation>
    </message>
    <message>
        <source>Divergenz c</source>
        <translation>Divergence c</translation>
    </message>
    <message>
        <source>Target (Zeile)</source>
        <extracomment>The record&apos;s column of the picture row of the target&apos;s top.</extracomment>
        <translation>Target (row)</translation>
    </message>
    <message>
        <source>Treffer</source>
        <extracomment>The record&apos;s column of how many electrons ended in the target.</extracomment>
        <translation>Hits</translation>
    </message>
    <message>
        <source>Fleckbreite (px)</source>
        <translation>Spot width (px)</translation>
    </message>
    <message>
        <source>Schirm (Zeile)</source>
        <extracomment>The record&apos;s column of the row along which the measuring screen lay.</extracomment>
        <translation>Screen (row)</translation>
    </message>
    <message>
        <source>Schirm (Spalte)</source>
        <extracomment>... and of the column down which it lay.</extracomment>
        <translation>Screen (column)</translation>
    </message>
    <message>
        <source>Elektron %1 am Schirm</source>
        <extracomment>The record&apos;s column of where electron %1 (1 to 5) crossed the screen.</extracomment>
        <translation>Electron %1 at the screen</translation>
    </message>
    <message>
        <source>Breite am Schirm (px)</source>
        <extracomment>The record&apos;s column of how wide the beam was on the screen.</extracomment>
        <translation>Width at the screen (px)</translation>
    </message>
</context>
<context>
    <name>LessonView</name>
    <message>
        <source>Schirm</source>
        <extracomment>The measuring screen, a line across the picture.</extracomment>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Zeigt den Messschirm über dem Bild, oder blendet ihn aus.</source>
        <translation>Shows the measuring screen over the picture, or hides it.</translation>
    </message>
    <message>
        <source>Schirm drehen</source>
        <translation>Turn screen</translation>
    </message>
    <message>
        <source>Stellt den Messschirm waagerecht oder senkrecht.</source>
        <translation>Turns the measuring screen horizontal or vertical.</translation>
    </message>
    <message>
        <source>Messwert übernehmen</source>
        <translation>Take reading</translation>
    </message>
    <message>
        <source>Schreibt die Einstellungen und die Messwerte des Laufs als neue Zeile in die Messreihe.</source>
        <translation>Adds the run&apos;s settings and readings to the record as a new row.</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <extracomment>The picture menu&apos;s entry that shows the record of measurements.
----------
The side panel&apos;s section that holds the record of measurements.</extracomment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Zeigt die Messreihe neben dem Bild, oder blendet sie aus.</source>
        <translation>Shows the record of measurements beside the picture, or hides it.</translation>
    </message>
    <message>
        <source>Trefferkurve speichern …</source>
        <translation>Save hit curve …</translation>
    </message>
    <message>
        <source>Speichert die Treffer bei jeder Feldstärke als CSV-Datei für eine Tabellenkalkulation.</source>
        <translation>Saves the hits at every field strength as a CSV file for a spreadsheet.</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Druckt ein Arbeitsblatt: das Bild mit seinen Einstellungen, die Aufgabenkarte und die Messreihe.</source>
        <translation>Prints a worksheet: the picture with its settings, the task card and the record.</translation>
    </message>
    <message>
        <source>Leitfaden für Lehrkräfte</source>
        <translation>Teacher&apos;s guide</translation>
    </message>
    <message>
        <source>Zeigt den Leitfaden: Lernziele, das Modell und seine Grenzen, die Versuche mit ihren Antworten.</source>
        <translation>Shows the guide: learning goals, the model and its limits, the experiments with their answers.</translation>
    </message>
    <message>
        <source>Aufgabenkarte</source>
        <extracomment>The side panel&apos;s section with an experiment&apos;s task card.</extracomment>
        <translation>Task card</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>The button that closes the task card.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Schließt die Aufgabenkarte.</source>
        <translation>Closes the task card.</translation>
    </message>
    <message>
        <source>Schirm auf Zeile %1</source>
        <extracomment>%1 is a row of the picture, counted from the top.</extracomment>
        <translation>Screen on row %1</translation>
    </message>
    <message>
        <source>Schirm auf Spalte %1</source>
        <extracomment>%1 is a column of the picture, counted from the left.</extracomment>
        <translation>Screen on column %1</translation>
    </message>
    <message>
        <source>%1, Breite %2</source>
        <extracomment>%1 is where the screen stands, %2 how wide the beam is on it.</extracomment>
        <translation>%1, width %2</translation>
    </message>
    <message>
        <source>%1, von keiner Bahn gekreuzt</source>
        <extracomment>Said of the screen when no path crosses it.</extracomment>
        <translation>%1, crossed by no path</translation>
    </message>
    <message>
        <source>Zeigt, wo jedes Elektron die Linie kreuzt. Pfeiltasten oder Maus verschieben sie, Umschalt+S dreht sie.</source>
        <translation>Shows where each electron crosses the line. The arrow keys or the mouse move it, Shift+S turns it.</translation>
    </message>
    <message>
        <source>Elektron</source>
        <extracomment>The crossings&apos; table: the column of the electrons&apos; numbers ...</extracomment>
        <translation>Electron</translation>
    </message>
    <message>
        <source>Spalte</source>
        <extracomment>... and of where each crosses a horizontal screen ...</extracomment>
        <translation>Column</translation>
    </message>
    <message>
        <source>Zeile</source>
        <extracomment>... or a vertical one.</extracomment>
        <translation>Row</translation>
    </message>
    <message>
        <source>Breite</source>
        <extracomment>The crossings&apos; table&apos;s last row: how wide the beam is on the screen.</extracomment>
        <translation>Width</translation>
    </message>
    <message>
        <source>%1 px</source>
        <extracomment>A width in pixels of the picture, %1 such as 2.</extracomment>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Zeile löschen</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Löscht die gewählte Zeile der Messreihe, ohne Wahl die neueste.</source>
        <translation>Deletes the chosen row of the record, or the newest if none is chosen.</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiert die Messreihe mit Tabulatoren, zum Einfügen in eine Tabellenkalkulation.</source>
        <translation>Copies the record with tabs, to paste into a spreadsheet.</translation>
    </message>
    <message>
        <source>Speichern …</source>
        <translation>Save …</translation>
    </message>
    <message>
        <source>Speichert die Messreihe als CSV-Datei.</source>
        <translation>Saves the record as a CSV file.</translation>
    </message>
    <message>
        <source>Noch keine Messwerte. „Messwert übernehmen“ fügt eine Zeile an.</source>
        <translation>No readings yet. “Take reading” adds a row.</translation>
    </message>
    <message>
        <source>Die Messreihe ist kopiert.</source>
        <translation>The record has been copied.</translation>
    </message>
    <message>
        <source>Messreihe speichern</source>
        <translation>Save record</translation>
    </message>
    <message>
        <source>Messreihe.csv</source>
        <extracomment>The name that saving the record suggests.</extracomment>
        <translation>Record.csv</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Trefferkurve speichern</source>
        <translation>Save hit curve</translation>
    </message>
    <message>
        <source>Trefferkurve.csv</source>
        <extracomment>The name that saving the hit curve suggests.</extracomment>
        <translation>Hit-curve.csv</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>Arbeitsblatt.pdf</source>
        <extracomment>The name that printing the worksheet into a file suggests.</extracomment>
        <translation>Worksheet.pdf</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht gespeichert.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>The file “%1” was not saved.</translation>
    </message>
    <message>
        <source>Maßstab: 100 px im Bild = 1 Längeneinheit des Modells</source>
        <extracomment>The printed sheet&apos;s line under the picture: how long a length of the model is in the picture.</extracomment>
        <translation>Scale: 100 px in the picture = 1 length unit of the model</translation>
    </message>
</context>
<context>
    <name>LinacRecord</name>
    <message>
        <source>vom linken Rand</source>
        <extracomment>The measuring screen&apos;s table in the linac view: where each electron crosses a horizontal screen, in millimetres from the picture&apos;s left edge ...</extracomment>
        <translation>from the left edge</translation>
    </message>
    <message>
        <source>vom oberen Rand</source>
        <extracomment>... or a vertical one, from the picture&apos;s top edge.</extracomment>
        <translation>from the top edge</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A length in millimetres, %1 such as &quot;85,5&quot;.</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Elektron %1 am Schirm (mm)</source>
        <extracomment>The record&apos;s column of where electron %1 (1 to 5) crossed the screen, in millimetres from the picture&apos;s edge.</extracomment>
        <translation>Electron %1 at the screen (mm)</translation>
    </message>
    <message>
        <source>Breite am Schirm (mm)</source>
        <extracomment>The record&apos;s column of how wide the beam was on the screen, in millimetres.</extracomment>
        <translation>Width at the screen (mm)</translation>
    </message>
    <message>
        <source>Energie (MeV)</source>
        <extracomment>The record&apos;s column of the central electron&apos;s kinetic energy.</extracomment>
        <translation>Energy (MeV)</translation>
    </message>
    <message>
        <source>B (T)</source>
        <extracomment>The record&apos;s column of the field in tesla, named as on its slider.</extracomment>
        <translation>B (T)</translation>
    </message>
    <message>
        <source>Fleckbreite (mm)</source>
        <extracomment>The record&apos;s column of the spot&apos;s width in the target, in millimetres.</extracomment>
        <translation>Spot width (mm)</translation>
    </message>
    <message>
        <source>Flugzeit Elektron %1 (ns)</source>
        <extracomment>The record&apos;s column of electron %1&apos;s (1 to 5) time of flight.</extracomment>
        <translation>Time of flight, electron %1 (ns)</translation>
    </message>
</context>
<context>
    <name>LinacTable</name>
    <message>
        <source>Nr.</source>
        <extracomment>The table&apos;s first column: each electron&apos;s number.</extracomment>
        <translation>No.</translation>
    </message>
    <message>
        <source>p</source>
        <extracomment>The momentum&apos;s symbol in the table&apos;s heading.</extracomment>
        <translation>p</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>The kinetic energy&apos;s symbol in the table&apos;s heading.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>α</source>
        <extracomment>The start angle&apos;s symbol in the table&apos;s heading.</extracomment>
        <translation>α</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The landing place&apos;s symbol in the table&apos;s heading.</extracomment>
        <translation>x</translation>
    </message>
    <message>
        <source>t</source>
        <extracomment>The time of flight&apos;s symbol in the table&apos;s heading.</extracomment>
        <translation>t</translation>
    </message>
    <message>
        <source>p Impuls, E kinetische Energie, α Startwinkel, x Auftreffort, t Flugzeit.</source>
        <extracomment>Under the table: what the symbols of its headings stand for.</extracomment>
        <translation>p momentum, E kinetic energy, α start angle, x landing place, t time of flight.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <extracomment>The page&apos;s energy entry: the button that leaves it without an energy.</extracomment>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LinacView</name>
    <message>
        <source>Linac-Größen</source>
        <translation>Linac quantities</translation>
    </message>
    <message>
        <source>Die Größen eines echten Beschleunigers zu diesem Lauf: das Magnetfeld in Tesla sowie Impuls, Energie, Startwinkel, Auftreffort und Flugzeit jedes der fünf Elektronen.</source>
        <translation>A real accelerator&apos;s quantities for this run: the magnetic field in tesla, and each of the five electrons&apos; momentum, energy, start angle, landing place and time of flight.</translation>
    </message>
    <message>
        <source>B = %1 T</source>
        <extracomment>The field slider&apos;s value in tesla, such as &quot;0,484&quot;.</extracomment>
        <translation>B = %1 T</translation>
    </message>
    <message>
        <source>Magnetfeld B = %1 T für ein mittleres Elektron von %2 MeV</source>
        <extracomment>%1 is the field in tesla, such as &quot;0,484&quot;, %2 the central electron&apos;s kinetic energy in MeV, such as &quot;6&quot;.</extracomment>
        <translation>Magnetic field B = %1 T for a central electron of %2 MeV</translation>
    </message>
    <message>
        <source>Impuls: Schritt %1, ±%2</source>
        <extracomment>Beside the dispersion slider: %1 is the momentum step between neighbouring electrons, %2 the whole spread either way, such as &quot;8,0 %&quot; and &quot;16,0 %&quot;.</extracomment>
        <translation>momentum: step %1, ±%2</translation>
    </message>
    <message>
        <source>Impulsschritt %1 zwischen benachbarten Elektronen, Impulsbreite insgesamt ±%2</source>
        <extracomment>The same in the slider&apos;s tooltip.</extracomment>
        <translation>Momentum step %1 between neighbouring electrons, whole momentum spread ±%2</translation>
    </message>
    <message>
        <source>bis ±%1 mrad</source>
        <extracomment>Beside the divergence slider: the largest start angle in milliradians, such as &quot;157,4&quot;.</extracomment>
        <translation>up to ±%1 mrad</translation>
    </message>
    <message>
        <source>Größter Startwinkel ±%1 mrad (%2°)</source>
        <extracomment>The same in the slider&apos;s tooltip: %1 in milliradians, %2 in degrees.</extracomment>
        <translation>Largest start angle ±%1 mrad (%2°)</translation>
    </message>
    <message>
        <source>Energie des mittleren Elektrons</source>
        <translation>Energy of the central electron</translation>
    </message>
    <message>
        <source>%1 MeV</source>
        <extracomment>An energy in the chooser&apos;s list, such as &quot;6&quot; or &quot;6,5&quot;.</extracomment>
        <translation>%1 MeV</translation>
    </message>
    <message>
        <source>Andere Energie …</source>
        <extracomment>The chooser&apos;s last entry, which asks for an energy of one&apos;s own.</extracomment>
        <translation>Other energy…</translation>
    </message>
    <message>
        <source>Wählt die kinetische Energie des mittleren Elektrons: eine klinische Energie oder eine eigene von %1 bis %2 MeV.</source>
        <extracomment>%1 and %2 are the lowest and the highest energy, &quot;1&quot; and &quot;25&quot;.</extracomment>
        <translation>Chooses the kinetic energy of the central electron: a clinical energy, or one of your own from %1 to %2 MeV.</translation>
    </message>
    <message>
        <source>Kinetische Energie des mittleren Elektrons in MeV, von %1 bis %2:</source>
        <extracomment>%1 and %2 are the lowest and the highest energy, &quot;1&quot; and &quot;25&quot;.</extracomment>
        <translation>Kinetic energy of the central electron in MeV, from %1 to %2:</translation>
    </message>
    <message>
        <source>„%1“ ist keine Energie von %2 bis %3 MeV.</source>
        <extracomment>%1 is what was typed, %2 and %3 the lowest and the highest energy.</extracomment>
        <translation>“%1” is not an energy from %2 to %3 MeV.</translation>
    </message>
    <message>
        <source>Elektron</source>
        <translation>Electron</translation>
    </message>
    <message>
        <source>Impuls (MeV/c)</source>
        <translation>Momentum (MeV/c)</translation>
    </message>
    <message>
        <source>Kin. Energie (MeV)</source>
        <translation>Kin. energy (MeV)</translation>
    </message>
    <message>
        <source>Startwinkel (mrad)</source>
        <translation>Start angle (mrad)</translation>
    </message>
    <message>
        <source>Auftreffort (mm)</source>
        <translation>Landing place (mm)</translation>
    </message>
    <message>
        <source>Flugzeit (ns)</source>
        <translation>Time of flight (ns)</translation>
    </message>
    <message>
        <source>–</source>
        <extracomment>The landing place of an electron that does not end in the target.</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>Startwinkel nach oben positiv. Auftreffort quer über das Target, in Millimetern von seiner Mitte, nach rechts positiv; – nicht im Target. Flugzeit bis zum Target oder zum Bildrand.</source>
        <translation>Start angle: upwards positive. Landing place: across the target, in millimetres from its middle, positive to the right; – not in the target. Time of flight: to the target or the picture&apos;s edge.</translation>
    </message>
    <message>
        <source>1 px = %1 mm</source>
        <extracomment>The picture&apos;s scale: %1 is the millimetres one pixel stands for, &quot;0,3&quot;.</extracomment>
        <translation>1 px = %1 mm</translation>
    </message>
    <message>
        <source>Radius der mittleren Bahn: %1 cm</source>
        <extracomment>%1 is the radius in centimetres, such as &quot;4,5&quot;.</extracomment>
        <translation>Radius of the central path: %1 cm</translation>
    </message>
    <message>
        <source>Ohne Feld: gerade Bahnen</source>
        <extracomment>Instead of the radius, when there is no field.</extracomment>
        <translation>No field: straight paths</translation>
    </message>
    <message>
        <source>Fleckbreite %1 mm</source>
        <extracomment>%1 is the width of the spot in the target in millimetres, such as &quot;12,3&quot;.</extracomment>
        <translation>Spot width %1 mm</translation>
    </message>
    <message>
        <source>Elektron %1: Impuls %2 MeV/c, kinetische Energie %3 MeV, Startwinkel %4 mrad, %5, Flugzeit %6 ns.</source>
        <extracomment>An electron for a screen reader: %1 is its number, 1 to 5, %2 its momentum in MeV/c, %3 its kinetic energy in MeV, %4 its start angle in milliradians, %5 where it lands (one of the four phrases that follow), %6 its time of flight in nanoseconds.</extracomment>
        <translation>Electron %1: momentum %2 MeV/c, kinetic energy %3 MeV, start angle %4 mrad, %5, time of flight %6 ns.</translation>
    </message>
    <message>
        <source>im Target %1 mm rechts der Mitte</source>
        <extracomment>Where an electron lands: %1 millimetres right of the target&apos;s middle.</extracomment>
        <translation>in the target %1 mm right of its middle</translation>
    </message>
    <message>
        <source>im Target %1 mm links der Mitte</source>
        <extracomment>Where an electron lands: %1 millimetres left of the target&apos;s middle.</extracomment>
        <translation>in the target %1 mm left of its middle</translation>
    </message>
    <message>
        <source>in der Mitte des Targets</source>
        <translation>in the middle of the target</translation>
    </message>
    <message>
        <source>nicht im Target</source>
        <translation>not in the target</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>Abspielen</source>
        <extracomment>The play control while the electrons do not fly: it lets them fly along their paths.</extracomment>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The play control while the electrons fly: it stops them.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Lässt die fünf Elektronen auf ihren Bahnen fliegen, jedes mit seiner Geschwindigkeit.</source>
        <translation>Lets the five electrons fly along their paths, each at its own speed.</translation>
    </message>
    <message>
        <source>Hält die Elektronen an, wo sie gerade sind.</source>
        <translation>Stops the electrons where they are.</translation>
    </message>
    <message>
        <source>Spielt ab, %1</source>
        <extracomment>What the play control tells a screen reader: %1 is the clock, &quot;t = 2,34&quot;.</extracomment>
        <translation>Playing, %1</translation>
    </message>
    <message>
        <source>Angehalten bei %1</source>
        <extracomment>What the play control tells a screen reader: %1 is the clock, &quot;t = 2,34&quot;.</extracomment>
        <translation>Paused at %1</translation>
    </message>
    <message>
        <source>Zeigt die ganzen Bahnen</source>
        <extracomment>What the play control tells a screen reader while all paths show at once.</extracomment>
        <translation>Showing the whole paths</translation>
    </message>
    <message>
        <source>Schritt zurück</source>
        <extracomment>Shows the electrons a hundredth of a time unit earlier.</extracomment>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Schritt vor</source>
        <extracomment>Shows the electrons a hundredth of a time unit later.</extracomment>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Zeigt die Elektronen einen Schritt früher.</source>
        <translation>Shows the electrons one step earlier.</translation>
    </message>
    <message>
        <source>Zeigt die Elektronen einen Schritt später.</source>
        <translation>Shows the electrons one step later.</translation>
    </message>
    <message>
        <source>langsam</source>
        <extracomment>The slowest of the three speeds the electrons fly at.</extracomment>
        <translation>slow</translation>
    </message>
    <message>
        <source>normal</source>
        <extracomment>The middle one of the three speeds the electrons fly at.</extracomment>
        <translation>normal</translation>
    </message>
    <message>
        <source>schnell</source>
        <extracomment>The fastest of the three speeds the electrons fly at.</extracomment>
        <translation>fast</translation>
    </message>
    <message>
        <source>Tempo</source>
        <extracomment>The name of the group of the three speeds.</extracomment>
        <translation>Speed</translation>
    </message>
    <message>
        <source>t = %1</source>
        <extracomment>The clock: %1 is the time since the electrons left the accelerator, such as &quot;2,34&quot; or &quot;7,81 ns&quot;.</extracomment>
        <translation>t = %1</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <extracomment>A time in nanoseconds: %1 is its number, such as &quot;7,81&quot;.</extracomment>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <extracomment>Beside an electron&apos;s colour: it landed in the target after %1.</extracomment>
        <translation>Target: %1</translation>
    </message>
    <message>
        <source>Bildrand: %1</source>
        <extracomment>Beside an electron&apos;s colour: it left the picture after %1.</extracomment>
        <translation>Edge: %1</translation>
    </message>
    <message>
        <source>Schrittgrenze: %1</source>
        <extracomment>Beside an electron&apos;s colour: it was followed no further than %1, the most steps a run makes over a magnet of one&apos;s own.</extracomment>
        <translation>Step limit: %1</translation>
    </message>
    <message>
        <source>Elektron %1 im Target nach %2.</source>
        <extracomment>Said once as electron %1 lands in the target, %2 after it left the accelerator.</extracomment>
        <translation>Electron %1 in the target after %2.</translation>
    </message>
    <message>
        <source>Elektronen %1 im Target nach %2.</source>
        <extracomment>Said once as electrons %1 (&quot;2 und 4&quot;) land in the target together, %2 after they left the accelerator.</extracomment>
        <translation>Electrons %1 in the target after %2.</translation>
    </message>
    <message>
        <source>Alle %1 Elektronen im Target nach %2.</source>
        <extracomment>Said once as all %1 (5) electrons land in the target together, %2 after they left the accelerator.</extracomment>
        <translation>All %1 electrons in the target after %2.</translation>
    </message>
    <message>
        <source>Elektron %1 verlässt das Bild nach %2.</source>
        <extracomment>Said once as electron %1 leaves the picture, %2 after it left the accelerator.</extracomment>
        <translation>Electron %1 leaves the picture after %2.</translation>
    </message>
    <message>
        <source>Elektronen %1 verlassen das Bild nach %2.</source>
        <extracomment>Said once as electrons %1 (&quot;2 und 4&quot;) leave the picture together.</extracomment>
        <translation>Electrons %1 leave the picture after %2.</translation>
    </message>
    <message>
        <source>Alle %1 Elektronen verlassen das Bild nach %2.</source>
        <extracomment>Said once as all %1 (5) electrons leave the picture together.</extracomment>
        <translation>All %1 electrons leave the picture after %2.</translation>
    </message>
    <message>
        <source>Elektron %1 wird nach %2 nicht weiter verfolgt.</source>
        <extracomment>Said once as electron %1 has made the most steps a run makes over a magnet of one&apos;s own, %2 after it left the accelerator.</extracomment>
        <translation>Electron %1 is followed no further after %2.</translation>
    </message>
    <message>
        <source>Elektronen %1 werden nach %2 nicht weiter verfolgt.</source>
        <extracomment>The same for electrons %1 (&quot;2 und 4&quot;) together.</extracomment>
        <translation>Electrons %1 are followed no further after %2.</translation>
    </message>
    <message>
        <source>Alle %1 Elektronen werden nach %2 nicht weiter verfolgt.</source>
        <extracomment>The same for all %1 (5) electrons together.</extracomment>
        <translation>All %1 electrons are followed no further after %2.</translation>
    </message>
    <message>
        <source>Animation speichern …</source>
        <extracomment>An entry of the picture&apos;s menu: saves the electrons&apos; flight as an animated picture.</extracomment>
        <translation>Save animation…</translation>
    </message>
    <message>
        <source>Animation speichern</source>
        <extracomment>The caption of the file dialog that saves the animation.</extracomment>
        <translation>Save Animation</translation>
    </message>
    <message>
        <source>Animierte PNG-Bilder (*.png)</source>
        <extracomment>The kind of file the dialog that saves the animation lists.</extracomment>
        <translation>Animated PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Die Animation „%1“ wurde nicht gespeichert.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>The animation “%1” was not saved.</translation>
    </message>
    <message>
        <source>Strahlengang-Animation.png</source>
        <extracomment>The name that saving the animation suggests; the settings follow it.</extracomment>
        <translation>beam-paths-animation.png</translation>
    </message>
</context>
<context>
    <name>MotionControls</name>
    <message>
        <source>%1. %2</source>
        <extracomment>What the play control tells a screen reader: %1 whether it plays and the time on show (&quot;Spielt ab, t = 2,34&quot;), %2 what pressing it does.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Wie schnell die Elektronen fliegen.</source>
        <extracomment>What the list of the three speeds sets.</extracomment>
        <translation>How fast the electrons fly.</translation>
    </message>
    <message>
        <source>Flugzeiten</source>
        <extracomment>The name of the electrons&apos; times of flight, listed beside their colours.</extracomment>
        <translation>Times of flight</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Magnetbild laden …</source>
        <translation>Open magnet picture…</translation>
    </message>
    <message>
        <source>Magnetbild speichern …</source>
        <translation>Save magnet picture…</translation>
    </message>
    <message>
        <source>Standardmagnet</source>
        <translation>Built-in magnet</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Magnetbild laden</source>
        <translation>Open magnet picture</translation>
    </message>
    <message>
        <source>Magnetbild speichern</source>
        <translation>Save magnet picture</translation>
    </message>
    <message>
        <source>Strahlengang.png</source>
        <extracomment>The name that saving the picture suggests.</extracomment>
        <translation>beam-paths.png</translation>
    </message>
    <message>
        <source>Magnetbild.png</source>
        <extracomment>The name that saving the magnet picture suggests.</extracomment>
        <translation>magnet.png</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Magnetbilder (*.bmp *.png)</source>
        <translation>Magnet pictures (*.bmp *.png)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Magnetbild</source>
        <comment>picture name</comment>
        <translation>Magnet picture</translation>
    </message>
    <message>
        <source>Das Kontextmenü speichert das Bild und lädt oder speichert ein Magnetbild; eine auf das Fenster gezogene Bilddatei wird als Magnetbild geladen.</source>
        <translation>The context menu saves the picture and opens or saves a magnet picture; a picture file dragged onto the window is opened as the magnet picture.</translation>
    </message>
    <message>
        <source>Die Magnete mit den Bahnen der Elektronen.</source>
        <comment>picture description</comment>
        <translation>The magnets with the paths of the electrons.</translation>
    </message>
</context>
</TS>
