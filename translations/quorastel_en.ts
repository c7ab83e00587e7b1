<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <extracomment>An entry of the picture&apos;s menu, checked while the five paths are coloured from the slowest particle to the fastest.</extracomment>
        <translation>Colours by speed</translation>
    </message>
    <message>
        <source>langsam</source>
        <extracomment>The legend of the colours by speed: the word before the slowest particle&apos;s.</extracomment>
        <translation>slow</translation>
    </message>
    <message>
        <source>schnell</source>
        <extracomment>The legend of the colours by speed: the word after the fastest particle&apos;s.</extracomment>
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
        <source>Stellt den Geschwindigkeitsunterschied b benachbarter Teilchen ein, von 0 bis %1.</source>
        <extracomment>%1 is the largest speed difference, such as &quot;0,24&quot;.</extracomment>
        <translation>Sets the difference b in speed between neighbouring particles, from 0 to %1.</translation>
    </message>
    <message>
        <source>Stellt den Unterschied c der Startrichtungen benachbarter Teilchen ein, von 0 bis %1.</source>
        <extracomment>%1 is the largest difference of direction, such as &quot;0,2&quot;.</extracomment>
        <translation>Sets the difference c in starting direction between neighbouring particles, from 0 to %1.</translation>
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
        <source>Dispersion b = %1 (%2)</source>
        <extracomment>%1 is the speed difference, such as &quot;0,120&quot;, %2 the same as a percentage, &quot;4,0 %&quot;.</extracomment>
        <translation>Dispersion b = %1 (%2)</translation>
    </message>
    <message>
        <source>Divergenz c = %1</source>
        <extracomment>%1 is the difference of direction, such as &quot;0,050&quot;; in the slider&apos;s tooltip.</extracomment>
        <translation>Divergence c = %1</translation>
    </message>
    <message>
        <source>c = %1</source>
        <extracomment>The same beside the slider, where there is less room.</extracomment>
        <translation>c = %1</translation>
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
        <extracomment>The read-out over the picture while all particles are equally fast.</extracomment>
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
        <source>Berechnet die Bahnen der fünf Teilchen und zeichnet sie.</source>
        <translation>Computes the paths of the five particles and draws them.</translation>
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
        <translation>No data came from the file for too long; the program waits for it no longer.</translation>
    </message>
    <message>
        <source>Die Datei nahm zu lange keine Daten an; das Programm wartet nicht länger auf sie.</source>
        <translation>The file took no data for too long; the program waits for it no longer.</translation>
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
</context>
<context>
    <name>Hits</name>
    <message>
        <source>Im Target: %1 von %2</source>
        <extracomment>Under the picture: how many of the five particles the last run left in the target. %1 is that number, %2 how many there are, 5.</extracomment>
        <translation>In the target: %1 of %2</translation>
    </message>
    <message>
        <source>Fleckbreite %1 px</source>
        <extracomment>Under the picture: the width of the spot that the particles make in the target, from the leftmost to the rightmost, in pixels (%1).</extracomment>
        <translation>Spot width %1 px</translation>
    </message>
    <message>
        <source>%1 von %2 Elektronen im Target</source>
        <extracomment>What a screen reader says of a run once the sliders rest: %1 particles of %2 (5) end in the target.</extracomment>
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
        <extracomment>The plot in words, for screen readers: the field strengths at which particles end in the target. %1 lists them, such as &quot;von 1,641 bis 2,809 und bei 2,811&quot;.</extracomment>
        <translation>Hits at B %1.</translation>
    </message>
    <message>
        <source>Bei keinem B trifft ein Elektron das Target.</source>
        <extracomment>No field strength brings any particle into the target.</extracomment>
        <translation>At no B does an electron hit the target.</translation>
    </message>
    <message>
        <source>Dort sind jeweils alle %1 Elektronen im Target.</source>
        <extracomment>After the list of field strengths with hits, when all %1 (5) particles hit at each of them.</extracomment>
        <translation>All %1 electrons are in the target there.</translation>
    </message>
    <message>
        <source>Alle %1 Elektronen im Target bei B %2.</source>
        <extracomment>After the list of field strengths with hits: where all %1 (5) particles hit; %2 lists those field strengths as the list before.</extracomment>
        <translation>All %1 electrons in the target at B %2.</translation>
    </message>
    <message>
        <source>Nie sind alle %1 Elektronen zugleich im Target.</source>
        <extracomment>After the list of field strengths with hits, when at none of them all %1 (5) particles hit at once.</extracomment>
        <translation>Never are all %1 electrons in the target at once.</translation>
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
        <source>&lt;p&gt;Medizinische Linear&amp;shy;beschleuniger für die Bestrahlung sind in der Regel horizontal aufgebaut. Ihr Elektronen&amp;shy;strahl muss deshalb um 90° zur Patienten&amp;shy;liege hin umgelenkt werden. Anschließend wird er direkt zur Therapie genutzt oder auf ein Target (meist aus Wolfram) gelenkt, in dem sehr harte Röntgen&amp;shy;strahlung für die Tumor&amp;shy;therapie entsteht.&lt;/p&gt;&lt;p&gt;Die Elektronen, die den Beschleuniger verlassen, haben allerdings nicht alle dieselbe Energie und damit nicht denselben Impuls (Dispersion). Ein einfacher 90°‑Sektor&amp;shy;magnet würde den Strahl daher stark aufweiten: Im Magnetfeld läuft jedes Elektron auf einer Kreisbahn, deren Radius mit seinem Impuls wächst, und verlässt das Feld je nach Impuls an anderer Stelle und in anderer Richtung. Die Simulation rechnet mit einem vereinfachten, nichtrelativistischen Modell, in dem die Geschwindigkeit für den Impuls steht.&lt;/p&gt;&lt;p&gt;Ein &lt;b&gt;270°‑Umlenk&amp;shy;magnet&lt;/b&gt; aus drei 90°‑Sektoren dagegen &lt;b&gt;fokussiert&lt;/b&gt; den Strahl, nachdem er die drei Felder durchlaufen hat – gleichgültig, ob die Impulse der Elektronen voneinander abweichen oder das einfallende Strahlen&amp;shy;bündel divergent ist. Weil die Lage des Fokus nicht vom Impuls abhängt, nennt man die Anordnung achromatisch.&lt;/p&gt;</source>
        <comment>left column</comment>
        <extracomment>The left column of the info page, HTML: &lt;p&gt; paragraphs, &lt;b&gt; bold, &amp;shy; where a long word may be divided. It must fit 446 pixels wide and 470 high at 14 pixels a letter and 20 a line.</extracomment>
        <translation>&lt;p&gt;Medical linear accel&amp;shy;erators for radio&amp;shy;therapy are usually built horizontally. Their electron beam must therefore be bent through 90° towards the patient couch. It is then used directly for therapy or steered onto a target (usually made of tungsten) in which very hard X‑rays for tumour therapy are produced.&lt;/p&gt;&lt;p&gt;The electrons that leave the accelerator, however, do not all have the same energy and hence not the same momentum (dispersion). A simple 90°&#xa0;sector magnet would therefore spread the beam widely: in the magnetic field each electron runs on a circle whose radius grows with its momentum, and it leaves the field at a place and in a direction that depend on its momentum. The simulation uses a simplified, non‑relativistic model in which the speed stands for the momentum.&lt;/p&gt;&lt;p&gt;A &lt;b&gt;270°&#xa0;bending magnet&lt;/b&gt; made of three 90°&#xa0;sectors, by contrast, &lt;b&gt;focuses&lt;/b&gt; the beam once it has passed through the three fields – whether the momenta of the electrons differ from one another or the incoming beam is divergent. Because the place of the focus does not depend on the momentum, the arrangement is called achromatic.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Achromatische Wirkung des 270°‑Umlenkmagneten auf fünf Elektronen mit 8&#x202f;% Geschwindigkeits&amp;shy;dispersion:&lt;/p&gt;</source>
        <comment>figure caption</comment>
        <extracomment>The caption over the figure, in italics; it must end above the figure.</extracomment>
        <translation>&lt;p&gt;Achromatic action of the 270°&#xa0;bending magnet on five electrons with 8% velocity dispersion:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Ein Target aus Metall im Fokus liefert harte, nach vorn gebündelte Röntgen&amp;shy;bremsstrahlung. Im vereinfachten Modell der Simulation liegen die Fokusse aber auseinander: bei Dispersion etwa in Bildzeile 354&#xa0;bis&#xa0;362, bei Divergenz in 250&#xa0;bis&#xa0;280.&lt;/p&gt;</source>
        <comment>right column</comment>
        <extracomment>The right column of the info page, above the figure&apos;s caption; HTML as the left column.</extracomment>
        <translation>&lt;p&gt;A metal target in the focus yields hard X‑ray brems&amp;shy;strahlung, concentrated in the forward direction. In the simplified model of the simulation, however, the foci lie apart: with dispersion at about picture rows 354&#xa0;to&#xa0;362, with divergence at 250&#xa0;to&#xa0;280.&lt;/p&gt;</translation>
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
    <message>
        <source>Das Diagramm „Treffer über B“ zeigt den ganzen Bereich, in dem der Strahl trifft. Achte im Bild darauf, wo die Bahn das Target erreicht.</source>
        <translation>The plot “Hits over B” shows the whole band in which the beam hits. Watch in the picture where the path reaches the target.</translation>
    </message>
    <message>
        <source>Achte auf die Fleckbreite unter dem Bild und darauf, wo sich die farbigen Bahnen kreuzen.</source>
        <translation>Watch the spot width under the picture, and where the coloured paths cross.</translation>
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
        <translation>Save Animation…</translation>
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
    <name>Window</name>
    <message>
        <source>Bild speichern …</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>Magnetbild laden …</source>
        <translation>Open Magnet Picture…</translation>
    </message>
    <message>
        <source>Magnetbild speichern …</source>
        <translation>Save Magnet Picture…</translation>
    </message>
    <message>
        <source>Standardmagnet</source>
        <translation>Built-in Magnet</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Magnetbild laden</source>
        <translation>Open Magnet Picture</translation>
    </message>
    <message>
        <source>Magnetbild speichern</source>
        <translation>Save Magnet Picture</translation>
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
        <source>Die Magnete mit den Bahnen der Teilchen.</source>
        <comment>picture description</comment>
        <translation>The magnets with the paths of the particles.</translation>
    </message>
    <message>
        <source>Das Kontextmenü speichert das Bild und lädt oder speichert ein Magnetbild; eine auf das Fenster gezogene Bilddatei wird als Magnetbild geladen.</source>
        <translation>The context menu saves the picture and opens or saves a magnet picture; a picture file dragged onto the window is opened as the magnet picture.</translation>
    </message>
</context>
</TS>
