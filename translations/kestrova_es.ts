<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>kestrova::AboutTab</name>
    <message>
        <source>%1 Read the page in your browser: &lt;a href=&quot;%2&quot;&gt;%3&lt;/a&gt;</source>
        <translation>%1 Lee la página en tu navegador: &lt;a href=&quot;%2&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Update Notifier</source>
        <translation>Avisos de versión</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>Click to Donate!</source>
        <translation>¡Haz clic para donar!</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Kestrova could not show its web view in its window.</source>
        <translation>Kestrova no pudo mostrar su vista web en su ventana.</translation>
    </message>
</context>
<context>
    <name>kestrova::AccessoriesPanel</name>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>*Systems / Accessories</source>
        <translation>*Consolas / Accesorios</translation>
    </message>
    <message>
        <source>Systems / Accessories</source>
        <translation>Consolas / Accesorios</translation>
    </message>
    <message>
        <source>Saved!!</source>
        <translation>¡¡Guardado!!</translation>
    </message>
</context>
<context>
    <name>kestrova::BoxArt</name>
    <message>
        <source>No cover picture: %1</source>
        <translation>Sin imagen de carátula: %1</translation>
    </message>
</context>
<context>
    <name>kestrova::BoxArtCovers</name>
    <message>
        <source>Download Covers…</source>
        <translation>Descargar carátulas…</translation>
    </message>
    <message>
        <source>Choose Cover…</source>
        <translation>Elegir carátula…</translation>
    </message>
    <message>
        <source>Remove My Cover</source>
        <translation>Quitar mi carátula</translation>
    </message>
    <message>
        <source>Drop a picture here, or right-click for covers.</source>
        <translation>Suelta una imagen aquí o haz clic con el botón derecho para las carátulas.</translation>
    </message>
</context>
<context>
    <name>kestrova::Catalogue</name>
    <message>
        <source> The preset list offers only the custom row.</source>
        <translation> La lista de juegos solo ofrece la fila personalizada.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <translation>No se pudo leer «%1»: %2.</translation>
    </message>
    <message>
        <source>the picture name is not a plain file name</source>
        <translation>el nombre de la imagen no es un nombre de archivo simple</translation>
    </message>
    <message>
        <source>the entry does not begin with &quot;• &quot;</source>
        <translation>la entrada no empieza por «• »</translation>
    </message>
    <message>
        <source>the entry has %1 &apos;|&apos; where a title and date need one</source>
        <translation>la entrada tiene %1 «|» y un título con fecha necesita exactamente uno</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>el archivo no es texto UTF-8</translation>
    </message>
    <message>
        <source>the file holds no text</source>
        <translation>el archivo no contiene texto</translation>
    </message>
    <message>
        <source>it does not begin with the custom row &quot;%1&quot;</source>
        <translation>no empieza con la fila personalizada «%1»</translation>
    </message>
    <message>
        <source>there is no TAB between the picture name and the entry</source>
        <translation>no hay un tabulador entre el nombre de la imagen y la entrada</translation>
    </message>
    <message>
        <source>one of its lines could not be read and is</source>
        <translation>una de sus líneas no se pudo leer y falta</translation>
    </message>
    <message>
        <source>%1 of its lines could not be read and are</source>
        <translation>%1 de sus líneas no se pudieron leer y faltan</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: %2 missing from the preset list (line %3: %4).</source>
        <extracomment>%1: the catalogue file; %2: &quot;one of its lines could not be read and is&quot; or its plural; %3: the first bad line&apos;s number; %4: what is wrong with it</extracomment>
        <translation>«%1» está dañado: %2 en la lista de juegos (línea %3: %4).</translation>
    </message>
</context>
<context>
    <name>kestrova::CollectionImport</name>
    <message>
        <source>no condition</source>
        <translation>sin estado</translation>
    </message>
    <message>
        <source>You already have %1 in your %2 list (%3). Add another copy?</source>
        <extracomment>%1: the game; %2: the console (&quot;XBOX&quot;); %3: the condition of the copy in the list</extracomment>
        <translation>Ya tienes %1 en tu lista de %2 (%3). ¿Añadir otra copia?</translation>
    </message>
    <message>
        <source>a quote is opened and never closed</source>
        <translation>unas comillas se abren y no se cierran</translation>
    </message>
    <message>
        <source>no title</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>row matches a catalogue game</source>
        <translation>fila coincide con un juego del catálogo</translation>
    </message>
    <message>
        <source>rows match a catalogue game</source>
        <translation>filas coinciden con un juego del catálogo</translation>
    </message>
    <message>
        <source>row is a new text entry</source>
        <translation>fila es una entrada de texto nueva</translation>
    </message>
    <message>
        <source>rows are new text entries</source>
        <translation>filas son entradas de texto nuevas</translation>
    </message>
    <message>
        <source>row is already in your list</source>
        <translation>fila ya está en tu lista</translation>
    </message>
    <message>
        <source>rows are already in your list</source>
        <translation>filas ya están en tu lista</translation>
    </message>
    <message>
        <source> (imported again)</source>
        <translation> (importadas de nuevo)</translation>
    </message>
    <message>
        <source> (skipped)</source>
        <translation> (omitidas)</translation>
    </message>
    <message>
        <source>row is for another console (skipped)</source>
        <translation>fila es de otra consola (omitida)</translation>
    </message>
    <message>
        <source>rows are for another console (skipped)</source>
        <translation>filas son de otra consola (omitidas)</translation>
    </message>
    <message>
        <source>row is marked Wanted (for your wishlist)</source>
        <translation>fila está marcada como «Wanted» (para tu lista de deseos)</translation>
    </message>
    <message>
        <source>rows are marked Wanted (for your wishlist)</source>
        <translation>filas están marcadas como «Wanted» (para tu lista de deseos)</translation>
    </message>
    <message>
        <source>row cannot be read (skipped): line </source>
        <translation>fila no se puede leer (omitida): línea </translation>
    </message>
    <message>
        <source>rows cannot be read (skipped): lines </source>
        <translation>filas no se pueden leer (omitidas): líneas </translation>
    </message>
    <message>
        <source>Nothing would be added to your %1 list.</source>
        <translation>No se añadiría nada a tu lista de %1.</translation>
    </message>
    <message>
        <source>game will be added to your </source>
        <translation>juego se añadirá a tu lista de </translation>
    </message>
    <message>
        <source>games will be added to your </source>
        <translation>juegos se añadirán a tu lista de </translation>
    </message>
    <message>
        <source> list.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>game will be put on your </source>
        <translation>juego se pondrá en tu lista de deseos de </translation>
    </message>
    <message>
        <source>games will be put on your </source>
        <translation>juegos se pondrán en tu lista de deseos de </translation>
    </message>
    <message>
        <source> wishlist.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>kestrova::CollectionList</name>
    <message>
        <source>Total Games </source>
        <extracomment>Followed by the number of games in the list</extracomment>
        <translation>Total de juegos: </translation>
    </message>
</context>
<context>
    <name>kestrova::CollectionStats</name>
    <message>
        <source>You own %1 of %2 catalogue games (%3%)</source>
        <extracomment>%1: catalogue games owned; %2: catalogue games; %3: the share in percent</extracomment>
        <translation>Tienes %1 de %2 juegos del catálogo (%3 %)</translation>
    </message>
</context>
<context>
    <name>kestrova::CollectionTableModel</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Fecha de salida</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>kestrova::ConditionDialog</name>
    <message>
        <source> - I Bought It</source>
        <translation> - Lo he comprado</translation>
    </message>
    <message>
        <source>In which condition did you buy it?

%1</source>
        <translation>¿En qué estado lo compraste?

%1</translation>
    </message>
    <message>
        <source>No condition</source>
        <translation>Sin estado</translation>
    </message>
    <message>
        <source>Add To Collection</source>
        <translation>Añadir a la colección</translation>
    </message>
</context>
<context>
    <name>kestrova::ConsoleCollection</name>
    <message>
        <source>&quot;%1&quot; was changed outside Kestrova since it was loaded.</source>
        <translation>«%1» se ha cambiado fuera de Kestrova desde que se cargó.</translation>
    </message>
    <message>
        <source>The system names no folder for application data; Kestrova cannot keep your lists. Nothing was saved.</source>
        <translation>El sistema no indica ninguna carpeta para datos de aplicaciones; Kestrova no puede guardar tus listas. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read when Kestrova started, so it will not be overwritten. Nothing was saved. Once the file can be read, start Kestrova again.</source>
        <translation>«%1» no se pudo leer al iniciar Kestrova, así que no se sobrescribirá. No se ha guardado nada. Cuando el archivo se pueda leer, vuelve a iniciar Kestrova.</translation>
    </message>
    <message>
        <source>

Nothing was added.</source>
        <translation>

No se ha añadido nada.</translation>
    </message>
</context>
<context>
    <name>kestrova::ConsoleCollectionBackup</name>
    <message>
        <source>

No backup was made.</source>
        <translation>

No se ha hecho ninguna copia de seguridad.</translation>
    </message>
    <message>
        <source>%1 was backed up to %2</source>
        <extracomment>%1: a list file (&quot;XBOX.txt&quot;); %2: its backup file</extracomment>
        <translation>%1 se ha copiado en %2</translation>
    </message>
    <message>
        <source>

%1, but %2 was not backed up.</source>
        <translation>

%1, pero no se ha hecho copia de %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>

Nothing was restored.</source>
        <translation>

No se ha restaurado nada.</translation>
    </message>
    <message>
        <source>%1 was restored from %2</source>
        <extracomment>%1: a list file (&quot;XBOX.txt&quot;); %2: its backup file</extracomment>
        <translation>%1 se ha restaurado desde %2</translation>
    </message>
    <message>
        <source>

%1, but %2 was not.</source>
        <translation>

%1, pero %2 no.</translation>
    </message>
</context>
<context>
    <name>kestrova::ConsoleCollectionLines</name>
    <message>
        <source>Nothing was removed.</source>
        <translation>No se ha quitado nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in your %2 list as it is saved in &quot;%3&quot;, so there is nothing to remove.</source>
        <translation>«%1» no está en tu lista de %2 tal como está guardada en «%3», así que no hay nada que quitar.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se ha importado nada.</translation>
    </message>
</context>
<context>
    <name>kestrova::ConsoleCollectionWishlist</name>
    <message>
        <source>

The wishlist was not changed.</source>
        <translation>

La lista de deseos no ha cambiado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on your %2 wishlist as it is saved in &quot;%3&quot;, so there is nothing to remove.</source>
        <translation>«%1» no está en tu lista de deseos de %2 tal como está guardada en «%3», así que no hay nada que quitar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on your %2 wishlist any more. Nothing was added.</source>
        <translation>«%1» ya no está en tu lista de deseos de %2. No se ha añadido nada.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>No se ha añadido nada.</translation>
    </message>
</context>
<context>
    <name>kestrova::ConsolePage</name>
    <message>
        <source>add</source>
        <extracomment>What reloads the list, in &quot;Save them before the %1?&quot;</extracomment>
        <translation>añadir</translation>
    </message>
    <message>
        <source>Kestrova Alert</source>
        <translation>Aviso de Kestrova</translation>
    </message>
    <message>
        <source>Please Select Only One Check Box At A Time.</source>
        <translation>Marca solo una casilla cada vez.</translation>
    </message>
    <message>
        <source>Are you sure you want to create a backup?</source>
        <translation>¿Seguro que quieres crear una copia de seguridad?</translation>
    </message>
    <message>
        <source>Your backups have been created!</source>
        <translation>¡Se han creado tus copias de seguridad!</translation>
    </message>
    <message>
        <source>You have no backup, create one first!</source>
        <translation>No tienes ninguna copia de seguridad. ¡Crea una primero!</translation>
    </message>
    <message>
        <source>You&apos;re about to delete your lists and replace them with your backups.<byte value="xd"/>
<byte value="xd"/>
Kestrova will now restore your backups.</source>
        <translation>Vas a borrar tus listas y sustituirlas por tus copias de seguridad.<byte value="xd"/>
<byte value="xd"/>
Kestrova va a restaurar ahora tus copias de seguridad.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
There is no backup of %1: it stays as it is.</source>
        <extracomment>%1: the list file that has no backup (&quot;XBOXwish.txt&quot;)</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
No hay copia de seguridad de %1: se queda como está.</translation>
    </message>
    <message>
        <source>Text Files(*.txt)</source>
        <translation>Archivos de texto(*.txt)</translation>
    </message>
    <message>
        <source>All Files(*.*)</source>
        <translation>Todos los archivos(*.*)</translation>
    </message>
    <message>
        <source>CSV Files(*.csv)</source>
        <translation>Archivos CSV(*.csv)</translation>
    </message>
    <message>
        <source>Save - Browse To Phone Dir.</source>
        <translation>Guardar - Buscar la carpeta del teléfono</translation>
    </message>
    <message>
        <source>These lists have changes that are not saved yet:

</source>
        <translation>Estas listas tienen cambios que aún no se han guardado:

</translation>
    </message>
    <message>
        <source>

The %1 reloads this list from its file, so these changes would be lost. Save them before the %1?</source>
        <translation>

Al %1 se vuelve a cargar esta lista desde su archivo, así que estos cambios se perderían. ¿Los guardas antes?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed outside Kestrova%2, and &quot;%3&quot; on the %4 page has changes that are not saved yet.

Keep your text and overwrite the file, or load the file&apos;s text and drop your changes?</source>
        <extracomment>%1: the file; %2: &quot; since it was loaded&quot; or nothing; %3: the list; %4: the console (&quot;XBOX 360&quot;)</extracomment>
        <translation>«%1» se ha cambiado fuera de Kestrova%2, y «%3» en la página %4 tiene cambios que aún no se han guardado.

¿Conservar tu texto y sobrescribir el archivo, o cargar el texto del archivo y descartar tus cambios?</translation>
    </message>
    <message>
        <source> since it was loaded</source>
        <translation> desde que se cargó</translation>
    </message>
    <message>
        <source>Keep My Text</source>
        <translation>Conservar mi texto</translation>
    </message>
    <message>
        <source>Load The File&apos;s Text</source>
        <translation>Cargar el texto del archivo</translation>
    </message>
    <message>
        <source>removal</source>
        <extracomment>What reloads the list, in &quot;Save them before the %1?&quot;</extracomment>
        <translation>quitar</translation>
    </message>
    <message>
        <source>Remove this line from your %1 list?

%2</source>
        <extracomment>%1: the console (&quot;XBOX 360&quot;); %2: the line</extracomment>
        <translation>¿Quitar esta línea de tu lista de %1?

%2</translation>
    </message>
    <message>
        <source>Import - Choose A CSV File</source>
        <translation>Importar - Elegir un archivo CSV</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported.

%2</source>
        <translation>«%1» no se puede importar.

%2</translation>
    </message>
    <message>
        <source>import</source>
        <extracomment>What reloads the list, in &quot;Save them before the %1?&quot;</extracomment>
        <translation>importar</translation>
    </message>
    <message>
        <source>%1 is already on your %2 wishlist.</source>
        <translation>%1 ya está en tu lista de deseos de %2.</translation>
    </message>
    <message>
        <source>%1 is now on your %2 wishlist.</source>
        <translation>%1 está ahora en tu lista de deseos de %2.</translation>
    </message>
    <message>
        <source>Remove this game from your %1 wishlist?

%2</source>
        <extracomment>%1: the console (&quot;XBOX 360&quot;); %2: the game</extracomment>
        <translation>¿Quitar este juego de tu lista de deseos de %1?

%2</translation>
    </message>
    <message>
        <source>

The game is in your collection and still on your wishlist.</source>
        <translation>

El juego está en tu colección y sigue en tu lista de deseos.</translation>
    </message>
    <message>
        <source>A sync client left a conflicting copy beside your %1 lists:

%2

Kestrova does not read or change it. Compare it with your lists and copy over what you want to keep; then you may delete it.</source>
        <extracomment>%1: the console (&quot;XBOX 360&quot;); %2: the copy&apos;s file name</extracomment>
        <translation>Un cliente de sincronización ha dejado una copia en conflicto junto a tus listas de %1:

%2

Kestrova no la lee ni la cambia. Compárala con tus listas y copia lo que quieras conservar; después puedes borrarla.</translation>
    </message>
    <message>
        <source>A sync client left conflicting copies beside your %1 lists:

%2

Kestrova does not read or change them. Compare them with your lists and copy over what you want to keep; then you may delete them.</source>
        <extracomment>%1: the console (&quot;XBOX 360&quot;); %2: the copies&apos; file names, one a line</extracomment>
        <translation>Un cliente de sincronización ha dejado copias en conflicto junto a tus listas de %1:

%2

Kestrova no las lee ni las cambia. Compáralas con tus listas y copia lo que quieras conservar; después puedes borrarlas.</translation>
    </message>
</context>
<context>
    <name>kestrova::ConsoleProfile</name>
    <message>
        <source>Disc Only</source>
        <translation>Solo disco</translation>
    </message>
    <message>
        <source>Disc &amp; Manual</source>
        <translation>Disco y manual</translation>
    </message>
    <message>
        <source>Disc &amp; Case</source>
        <translation>Disco y caja</translation>
    </message>
    <message>
        <source>* Complete *</source>
        <translation>* Completo *</translation>
    </message>
    <message>
        <source>* Sealed *</source>
        <translation>* Precintado *</translation>
    </message>
    <message>
        <source>Your XBOX collection has been restored!</source>
        <translation>¡Se ha restaurado tu colección de XBOX!</translation>
    </message>
    <message>
        <source>• The XBOX was released </source>
        <translation>• La XBOX salió hace </translation>
    </message>
    <message>
        <source>• The top selling XBOX game was Halo 2 at 8.43 million sold!<byte value="xd"/>
 Madden NFL 09 was the last game to release on the original Xbox on 12 August 2008. <byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
• There Were 35 Discarded Names Before ‘Xbox’ Was Settled On. <byte value="xd"/>
 Some of the best of the worst were: E2 (Extreme Experience)<byte value="xd"/>
MIND (Microsoft Interactive Network Device) FACE (Full Action Center)<byte value="xd"/>
R&amp;R (Reality and Revolution) MTG (Microsoft Total Gaming) AIO (All In One).</source>
        <translation>• El juego de XBOX más vendido fue Halo 2, ¡con 8,43 millones de copias!<byte value="xd"/>
 Madden NFL 09 fue el último juego que salió para la Xbox original, el 12 de agosto de 2008. <byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
• Se descartaron 35 nombres antes de decidirse por «Xbox». <byte value="xd"/>
 Algunos de los mejores entre los peores: E2 (Extreme Experience)<byte value="xd"/>
MIND (Microsoft Interactive Network Device) FACE (Full Action Center)<byte value="xd"/>
R&amp;R (Reality and Revolution) MTG (Microsoft Total Gaming) AIO (All In One).</translation>
    </message>
    <message>
        <source>Your XBOX 360 Collection has been restored!</source>
        <translation>¡Se ha restaurado tu colección de XBOX 360!</translation>
    </message>
    <message>
        <source>• The XBOX 360 was released </source>
        <translation>• La XBOX 360 salió hace </translation>
    </message>
    <message>
        <source>• The top selling XBOX 360 game was Kinect Adventures! at 24 million sold! <byte value="xd"/>
Second place goes to Grand Theft Auto V at 18 million and third is Halo 3 at 15 million.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
• The XBOX 360 had 18 games at launch. <byte value="xd"/>
 It takes 485 billion Original XBOX 360&apos;s stacked end-on-end to reach the sun.</source>
        <translation>• El juego de XBOX 360 más vendido fue Kinect Adventures!, ¡con 24 millones de copias! <byte value="xd"/>
El segundo puesto es para Grand Theft Auto V con 18 millones, y el tercero para Halo 3 con 15 millones.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
• La XBOX 360 tuvo 18 juegos de lanzamiento. <byte value="xd"/>
 Harían falta 485 000 millones de XBOX 360 originales apiladas una sobre otra para llegar al sol.</translation>
    </message>
    <message>
        <source>Your XBOX ONE collection has been restored!</source>
        <translation>¡Se ha restaurado tu colección de XBOX ONE!</translation>
    </message>
    <message>
        <source>• The XBOX ONE was released </source>
        <translation>• La XBOX ONE salió hace </translation>
    </message>
    <message>
        <source>•  XBOX ONE is a stupid name! </source>
        <translation>•  ¡XBOX ONE es un nombre tonto! </translation>
    </message>
</context>
<context>
    <name>kestrova::CoverActions</name>
    <message>
        <source>No connection could be made to the thumbnail server: check that this computer is online, then try again.</source>
        <translation>No se pudo conectar con el servidor de carátulas: comprueba que este equipo tiene conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The thumbnail server did not answer in time.</source>
        <translation>El servidor de carátulas no respondió a tiempo.</translation>
    </message>
    <message>
        <source>No secure connection could be made to the thumbnail server.</source>
        <translation>No se pudo establecer una conexión segura con el servidor de carátulas.</translation>
    </message>
    <message>
        <source>The server sent Kestrova on to an address that is not secure (not HTTPS); nothing was fetched from there.</source>
        <translation>El servidor redirigió a Kestrova a una dirección que no es segura (no HTTPS); no se descargó nada de allí.</translation>
    </message>
    <message>
        <source>The server answered with something that is not a PNG or JPEG picture.</source>
        <translation>El servidor respondió con algo que no es una imagen PNG ni JPEG.</translation>
    </message>
    <message>
        <source>The server answered with a file %1.</source>
        <translation>El servidor respondió con un archivo: %1.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1).</source>
        <translation>El servidor respondió con un error (%1).</translation>
    </message>
    <message>
        <source>The public thumbnail set has no %1 covers. Drop a picture on the box art, or choose one with &quot;Choose Cover…&quot; in its menu.</source>
        <extracomment>%1: the console (&quot;XBOX ONE&quot;)</extracomment>
        <translation>El catálogo público de carátulas no tiene carátulas de %1. Suelta una imagen sobre la carátula o elige una con «Elegir carátula…» en su menú.</translation>
    </message>
    <message>
        <source>Kestrova has no data folder to keep covers in.</source>
        <translation>Kestrova no tiene una carpeta de datos donde guardar las carátulas.</translation>
    </message>
    <message>
        <source>Every catalogue game in your list shows a cover already. To download the cover of another game, pick it from the list first.</source>
        <translation>Todos los juegos del catálogo de tu lista ya tienen carátula. Para descargar la carátula de otro juego, elígelo primero en la lista.</translation>
    </message>
    <message>
        <source>Kestrova downloads covers from the public libretro thumbnail set (%1) into your data folder; a picture you put there yourself is never replaced.

</source>
        <translation>Kestrova descarga carátulas del catálogo público de miniaturas de libretro (%1) en tu carpeta de datos; una imagen que hayas puesto tú nunca se sustituye.

</translation>
    </message>
    <message>
        <source>Download Covers</source>
        <translation>Descargar carátulas</translation>
    </message>
    <message>
        <source>This game: %1
</source>
        <translation>Este juego: %1
</translation>
    </message>
    <message>
        <source>This Game</source>
        <translation>Este juego</translation>
    </message>
    <message>
        <source>Games in your list without a cover: %1
</source>
        <translation>Juegos de tu lista sin carátula: %1
</translation>
    </message>
    <message>
        <source>All Without a Cover (%1)</source>
        <translation>Todos sin carátula (%1)</translation>
    </message>
    <message>
        <source>
Which covers should be downloaded?</source>
        <translation>
¿Qué carátulas quieres descargar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading covers: 0 of %1</source>
        <translation>Descargando carátulas: 0 de %1</translation>
    </message>
    <message>
        <source>Downloading covers: %1 of %2
%3</source>
        <extracomment>%1: covers done; %2: all covers; %3: the game downloaded now</extracomment>
        <translation>Descargando carátulas: %1 de %2
%3</translation>
    </message>
    <message>
        <source>
Nothing was written for these games; their placeholder stays.</source>
        <translation>
No se ha guardado nada para estos juegos; siguen con su imagen provisional.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Choose Cover - %1</source>
        <extracomment>The file dialog&apos;s title; %1: the game</extracomment>
        <translation>Elegir carátula - %1</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>There is no cover of your own for %1.</source>
        <translation>No hay ninguna carátula propia para %1.</translation>
    </message>
    <message>
        <source>Remove your cover of %1?

The picture &quot;%2&quot; is deleted from your data folder, and the placeholder shows again.</source>
        <extracomment>%1: the game; %2: the picture&apos;s file name</extracomment>
        <translation>¿Quitar tu carátula de %1?

La imagen «%2» se borra de tu carpeta de datos y vuelve a verse la imagen provisional.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>kestrova::CoverDownloader</name>
    <message>
        <source>The covers&apos; address &quot;%1&quot; is not an HTTPS address, so no cover is downloaded from it.</source>
        <translation>La dirección de las carátulas «%1» no es HTTPS, así que no se descarga ninguna carátula de ella.</translation>
    </message>
    <message>
        <source>Downloaded 1 cover</source>
        <translation>Se ha descargado 1 carátula</translation>
    </message>
    <message>
        <source>Downloaded %1 covers</source>
        <translation>Se han descargado %1 carátulas</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 no encontradas</translation>
    </message>
    <message>
        <source>%1 already there</source>
        <translation>%1 ya estaban</translation>
    </message>
    <message>
        <source>%1 without a cover name</source>
        <translation>%1 sin nombre de carátula</translation>
    </message>
    <message>
        <source>%1 failed (%2)</source>
        <translation>%1 han fallado (%2)</translation>
    </message>
    <message>
        <source> Cancelled before the end.</source>
        <translation> Cancelado antes de terminar.</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>sin red</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>sin respuesta a tiempo</translation>
    </message>
    <message>
        <source>no secure connection</source>
        <translation>sin conexión segura</translation>
    </message>
    <message>
        <source>redirected to a non-HTTPS address</source>
        <translation>redirigido a una dirección sin HTTPS</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>más de %1 MB</translation>
    </message>
</context>
<context>
    <name>kestrova::CoverStore</name>
    <message>
        <source>The picture is empty.</source>
        <translation>La imagen está vacía.</translation>
    </message>
    <message>
        <source>The picture could not be converted: %1.</source>
        <translation>No se pudo convertir la imagen: %1.</translation>
    </message>
    <message>
        <source>The picture is larger than %1 MB.</source>
        <translation>La imagen ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>The answer is not a PNG or JPEG picture.</source>
        <translation>La respuesta no es una imagen PNG ni JPEG.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>La imagen es demasiado grande.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1.</source>
        <translation>No se pudo leer la imagen: %1.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created.</source>
        <translation>No se pudo crear la carpeta «%1».</translation>
    </message>
</context>
<context>
    <name>kestrova::CsvReader</name>
    <message>
        <source>The file is %1 MB; Kestrova imports files of up to %2 MB. Nothing was imported.</source>
        <translation>El archivo ocupa %1 MB; Kestrova importa archivos de hasta %2 MB. No se ha importado nada.</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> No se ha importado nada.</translation>
    </message>
    <message>
        <source>The file is not a CSV text file. Nothing was imported.</source>
        <translation>El archivo no es un archivo de texto CSV. No se ha importado nada.</translation>
    </message>
    <message>
        <source>The file is empty. Nothing was imported.</source>
        <translation>El archivo está vacío. No se ha importado nada.</translation>
    </message>
    <message>
        <source>The file&apos;s first line names no column &quot;Title&quot;, &quot;Game&quot; or &quot;Name&quot;, so Kestrova cannot tell which column holds the games. Nothing was imported.</source>
        <translation>La primera línea del archivo no nombra ninguna columna «Title», «Game» o «Name», así que Kestrova no sabe qué columna contiene los juegos. No se ha importado nada.</translation>
    </message>
    <message>
        <source>The file holds no games after its first line. Nothing was imported.</source>
        <translation>El archivo no tiene juegos después de la primera línea. No se ha importado nada.</translation>
    </message>
</context>
<context>
    <name>kestrova::DataFolder</name>
    <message>
        <source>&quot;%1&quot; is in Kestrova&apos;s data folder. Earlier versions of Kestrova named the file of a save in progress like this, so it may be left over from a save that was cut short; it may also be a copy of your own. Kestrova leaves it alone and will not mention it again.</source>
        <translation>«%1» está en la carpeta de datos de Kestrova. Las versiones anteriores de Kestrova llamaban así al archivo de un guardado en curso, así que puede haber quedado de un guardado interrumpido; también puede ser una copia tuya. Kestrova no lo toca y no volverá a mencionarlo.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;, left by an interrupted save: %2</source>
        <translation>No se pudo quitar «%1», que dejó un guardado interrumpido: %2</translation>
    </message>
    <message>
        <source>Could not create the data folder &quot;%1&quot;: %2.</source>
        <translation>No se pudo crear la carpeta de datos «%1»: %2.</translation>
    </message>
    <message>
        <source>The system names no folder for application data; Kestrova cannot keep your lists.</source>
        <translation>El sistema no indica ninguna carpeta para datos de aplicaciones; Kestrova no puede guardar tus listas.</translation>
    </message>
</context>
<context>
    <name>kestrova::FactsPanel</name>
    <message>
        <source>Fun Facts</source>
        <translation>Datos</translation>
    </message>
</context>
<context>
    <name>kestrova::FileDialogs</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist. Choose a folder that exists.</source>
        <translation>La carpeta «%1» no existe. Elige una carpeta que exista.</translation>
    </message>
</context>
<context>
    <name>kestrova::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <source>000000 of 000000</source>
        <translation>000000 de 000000</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Coincidencia anterior</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Coincidencia siguiente</translation>
    </message>
    <message>
        <source>Close find</source>
        <translation>Cerrar la búsqueda</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>kestrova::GamesPanel</name>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>Tus juegos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Remove From Collection</source>
        <translation>Quitar de la colección</translation>
    </message>
    <message>
        <source>Saved!!</source>
        <translation>¡¡Guardado!!</translation>
    </message>
</context>
<context>
    <name>kestrova::HomeTab</name>
    <message>
        <source>Loop</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>XBOX Media Player</source>
        <translation>XBOX Media Player</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Ecualizador</translation>
    </message>
    <message>
        <source>Kestrova Home</source>
        <translation>Web de Kestrova</translation>
    </message>
    <message>
        <source> Clock</source>
        <translation> Reloj</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>UnLoop</source>
        <translation>Una vez</translation>
    </message>
</context>
<context>
    <name>kestrova::ImportDialog</name>
    <message>
        <source> - Import</source>
        <translation> - Importar</translation>
    </message>
    <message>
        <source>Import from %1 into your %2 list:</source>
        <extracomment>%1: the CSV file&apos;s name; %2: the console (&quot;XBOX 360&quot;)</extracomment>
        <translation>Importar de %1 a tu lista de %2:</translation>
    </message>
    <message>
        <source>Import duplicates</source>
        <translation>Importar duplicados</translation>
    </message>
    <message>
        <source>Also import the rows whose game is already in your list</source>
        <translation>Importar también las filas cuyo juego ya está en tu lista</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>kestrova::InstanceLock</name>
    <message>
        <source>the system names no folder for application data.</source>
        <translation>el sistema no indica ninguna carpeta para datos de aplicaciones.</translation>
    </message>
    <message>
        <source>Could not create the lock file &quot;%1&quot;: %2</source>
        <translation>No se pudo crear el archivo de bloqueo «%1»: %2</translation>
    </message>
    <message>
        <source>something that is not a lock file is in its place and cannot be replaced.</source>
        <translation>en su lugar hay algo que no es un archivo de bloqueo y no se puede sustituir.</translation>
    </message>
    <message>
        <source>the data folder cannot be written to.</source>
        <translation>no se puede escribir en la carpeta de datos.</translation>
    </message>
    <message>
        <source>the data folder &quot;%1&quot; does not exist.</source>
        <translation>la carpeta de datos «%1» no existe.</translation>
    </message>
    <message>
        <source>the system refused to create it.</source>
        <translation>el sistema no ha permitido crearla.</translation>
    </message>
    <message>
        <source>the file in its place cannot be replaced.</source>
        <translation>el archivo que hay en su lugar no se puede sustituir.</translation>
    </message>
</context>
<context>
    <name>kestrova::Links</name>
    <message>
        <source>Kestrova could not start a web browser to open this page:

%1

You can copy the address and open it in your browser.</source>
        <translation>Kestrova no pudo abrir un navegador web para mostrar esta página:

%1

Puedes copiar la dirección y abrirla en tu navegador.</translation>
    </message>
</context>
<context>
    <name>kestrova::MainWindow</name>
    <message>
        <source>About / Help</source>
        <translation>Acerca de / Ayuda</translation>
    </message>
</context>
<context>
    <name>kestrova::MyStats</name>
    <message>
        <source>No condition</source>
        <translation>Sin estado</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>Not yet owned: %1</source>
        <translation>Aún no los tienes: %1</translation>
    </message>
    <message>
        <source>Not yet owned: %1 of %2 shown</source>
        <translation>Aún no los tienes: se muestran %1 de %2</translation>
    </message>
</context>
<context>
    <name>kestrova::OwnCovers</name>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>«%1» no es un archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is not taken as a cover.</source>
        <translation>«%1» ocupa más de %2 MB: no se usa como carátula.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2.</source>
        <translation>«%1» no se pudo leer: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not taken as a cover. %2</source>
        <translation>«%1» no se usa como carátula. %2</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>La respuesta</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>El archivo</translation>
    </message>
    <message>
        <source>A cover needs a catalogue game: pick the game from the list first. The custom row and titles typed by hand have no cover.</source>
        <translation>Una carátula necesita un juego del catálogo: elige primero el juego en la lista. La fila personalizada y los títulos escritos a mano no tienen carátula.</translation>
    </message>
    <message>
        <source>There is no cover of your own for this game.</source>
        <translation>No hay ninguna carátula propia para este juego.</translation>
    </message>
    <message>
        <source>The cover &quot;%1&quot; could not be removed: %2.</source>
        <translation>No se pudo quitar la carátula «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>kestrova::PageFoot</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save To Phone / PC</source>
        <translation>Guardar en móvil / PC</translation>
    </message>
</context>
<context>
    <name>kestrova::PanelParts</name>
    <message>
        <source>The rest of this line (%L1 characters) is not shown; it is kept and saved as it is.</source>
        <translation>El resto de esta línea (%L1 caracteres) no se muestra; se conserva y se guarda tal cual.</translation>
    </message>
    <message>
        <source>A character the view cannot show (U+%1); it is kept and saved as it is.</source>
        <translation>Un carácter que la vista no puede mostrar (U+%1); se conserva y se guarda tal cual.</translation>
    </message>
</context>
<context>
    <name>kestrova::PresetSuggestions</name>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Games whose titles hold the words typed</source>
        <translation>Juegos cuyo título contiene las palabras escritas</translation>
    </message>
</context>
<context>
    <name>kestrova::PrintOut</name>
    <message>
        <source>the printer</source>
        <translation>la impresora</translation>
    </message>
    <message>
        <source>Could not print to %1: it refused the job.</source>
        <translation>No se pudo imprimir en %1: rechazó el trabajo.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kestrova::ReleaseFacts</name>
    <message>
        <source> Released in the US on %1 </source>
        <translation> Salió en EE. UU. el %1 </translation>
    </message>
    <message>
        <source>%1%2 Days, %3 ago</source>
        <extracomment>The first line of a console&apos;s fact: &quot;• The XBOX was released 9160 Days, 05:04:03 ago&quot;</extracomment>
        <translation>%1%2 días, %3</translation>
    </message>
</context>
<context>
    <name>kestrova::ResourcesPanel</name>
    <message>
        <source>Custom Edit - Add, Remove, Customize!</source>
        <translation>Edición manual - ¡Añade, quita, personaliza!</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Create Backup!</source>
        <translation>¡Crear copia!</translation>
    </message>
    <message>
        <source>Restore Backup!</source>
        <translation>¡Restaurar copia!</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Add the games of a spreadsheet&apos;s CSV file to this list</source>
        <translation>Añadir a esta lista los juegos del archivo CSV de una hoja de cálculo</translation>
    </message>
    <message>
        <source>Download Covers…</source>
        <translation>Descargar carátulas…</translation>
    </message>
    <message>
        <source>Box art for your games from the public libretro thumbnail set</source>
        <translation>Carátulas para tus juegos del catálogo público de miniaturas de libretro</translation>
    </message>
    <message>
        <source>Caution!!</source>
        <translation>¡¡Cuidado!!</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Crear copia</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia</translation>
    </message>
    <message>
        <source> - Price guide from </source>
        <translation> - Guía de precios de </translation>
    </message>
</context>
<context>
    <name>kestrova::SelectionPanel</name>
    <message>
        <source>Box art</source>
        <translation>Carátula</translation>
    </message>
    <message>
        <source>Add To Collection</source>
        <translation>Añadir a la colección</translation>
    </message>
    <message>
        <source> banner</source>
        <translation> - banner</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>You can add any info in this area you like, such as game condition, value, etc...</source>
        <translation>Aquí puedes añadir la información que quieras, como el estado del juego, su valor, etc.</translation>
    </message>
    <message>
        <source>Add To Wishlist</source>
        <translation>Añadir a la lista de deseos</translation>
    </message>
    <message>
        <source>Added and Saved!!</source>
        <translation>¡¡Añadido!!</translation>
    </message>
</context>
<context>
    <name>kestrova::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>Loading.....</source>
        <translation>Cargando.....</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>kestrova::StagedCopy</name>
    <message>
        <source>&quot;%1&quot; could not be replaced: %2</source>
        <translation>«%1» no se pudo sustituir: %2</translation>
    </message>
    <message>
        <source>Kestrova was stopped in the middle of %1.</source>
        <extracomment>%1: what was being done (&quot;creating the backup of your XBOX lists&quot;)</extracomment>
        <translation>Kestrova se detuvo en mitad de %1.</translation>
    </message>
    <message>
        <source> It has now finished it: %1 hold their new content.</source>
        <translation> Ya lo ha terminado: %1 tienen su contenido nuevo.</translation>
    </message>
    <message>
        <source> %1 hold their new content, but %2 were left as they were.

</source>
        <extracomment>%1: the files finished; %2: the files left as they were</extracomment>
        <translation> %1 tienen su contenido nuevo, pero %2 se han quedado como estaban.

</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Ningún archivo</translation>
    </message>
    <message>
        <source>creating the backup of your %1 lists</source>
        <translation>la copia de seguridad de tus listas de %1</translation>
    </message>
    <message>
        <source>restoring your %1 lists from their backups</source>
        <translation>la restauración de tus listas de %1 desde sus copias de seguridad</translation>
    </message>
</context>
<context>
    <name>kestrova::StagedFile</name>
    <message>
        <source>save</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>create</source>
        <translation>crear</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>sustituir</translation>
    </message>
    <message>
        <source>Could not %1 &quot;%2&quot;: %3</source>
        <extracomment>%1: what was done to the file (&quot;save&quot;, &quot;create&quot;, &quot;replace&quot;); %2: the file; %3: why</extracomment>
        <translation>No se pudo %1 «%2»: %3</translation>
    </message>
    <message>
        <source>a folder is in the way.</source>
        <translation>hay una carpeta en medio.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>la carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>No se puede escribir en el archivo existente %1</translation>
    </message>
    <message>
        <source>no temporary file could be made beside it.</source>
        <translation>no se pudo crear un archivo temporal a su lado.</translation>
    </message>
    <message>
        <source>its permissions could not be kept.</source>
        <translation>no se pudieron conservar sus permisos.</translation>
    </message>
    <message>
        <source>the data could not be flushed to disk.</source>
        <translation>no se pudieron escribir los datos en el disco.</translation>
    </message>
    <message>
        <source>nothing was staged.</source>
        <translation>no había nada preparado.</translation>
    </message>
</context>
<context>
    <name>kestrova::Startup</name>
    <message>
        <source>Kestrova is already running.</source>
        <translation>Kestrova ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Your lists are locked by Kestrova on the computer &quot;%1&quot; (process %2), since %3.

Kestrova cannot check from here whether that copy is still running. If it is, two copies would overwrite each other&apos;s changes.

Take over the lock and start Kestrova?</source>
        <extracomment>%1: the computer&apos;s name; %2: the process number; %3: when the lock was taken</extracomment>
        <translation>Tus listas están bloqueadas por Kestrova en el equipo «%1» (proceso %2) desde %3.

Kestrova no puede comprobar desde aquí si esa copia sigue en marcha. Si lo está, las dos copias sobrescribirían los cambios de la otra.

¿Tomar el bloqueo e iniciar Kestrova?</translation>
    </message>
    <message>
        <source>

Kestrova cannot rule out that a second copy is working on the same lists, and saving may fail.</source>
        <translation>

Kestrova no puede descartar que otra copia esté trabajando con las mismas listas, y puede que no se pueda guardar.</translation>
    </message>
</context>
<context>
    <name>kestrova::StatsPanel</name>
    <message>
        <source>My Stats</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Games by condition</source>
        <translation>Juegos por estado</translation>
    </message>
    <message>
        <source>Owned catalogue games by release year</source>
        <translation>Juegos del catálogo que tienes, por año de salida</translation>
    </message>
    <message>
        <source>Filter games not owned</source>
        <translation>Filtrar los juegos que no tienes</translation>
    </message>
    <message>
        <source>Type words of a title</source>
        <translation>Escribe palabras de un título</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Borrar el filtro</translation>
    </message>
    <message>
        <source>Catalogue games not owned</source>
        <translation>Juegos del catálogo que no tienes</translation>
    </message>
    <message>
        <source>Double-click a game or press Enter to pick it for adding</source>
        <translation>Haz doble clic en un juego o pulsa Intro para elegirlo y añadirlo</translation>
    </message>
    <message>
        <source>Add To Wishlist</source>
        <translation>Añadir a la lista de deseos</translation>
    </message>
</context>
<context>
    <name>kestrova::TablePanel</name>
    <message>
        <source>Your games as a table</source>
        <translation>Tus juegos en una tabla</translation>
    </message>
    <message>
        <source>Filter the games</source>
        <translation>Filtrar los juegos</translation>
    </message>
    <message>
        <source>Type words of a title or note</source>
        <translation>Escribe palabras de un título o nota</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Any condition</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>No condition</source>
        <translation>Sin estado</translation>
    </message>
    <message>
        <source>Double-click a game to show it in Your Games</source>
        <translation>Haz doble clic en un juego para verlo en «Tus juegos»</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 juegos</translation>
    </message>
    <message>
        <source>%1 of %2 games</source>
        <translation>%1 de %2 juegos</translation>
    </message>
</context>
<context>
    <name>kestrova::TextFile</name>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar «%1»: %2</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>No se pudo leer «%1»: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>el archivo no existe.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;: %2</source>
        <translation>No se pudo borrar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>kestrova::UnsavedLists</name>
    <message>
        <source>Save them before Kestrova closes?</source>
        <translation>¿Guardarlos antes de cerrar Kestrova?</translation>
    </message>
    <message>
        <source>The restore reloads every list from its file, so these changes would be lost. Save them before the restore?</source>
        <translation>Al restaurar se vuelve a cargar cada lista desde su archivo, así que estos cambios se perderían. ¿Guardarlos antes de restaurar?</translation>
    </message>
    <message>
        <source>

The restore then replaces the %1 lists with their backups: the %1 changes are lost even when saved.</source>
        <extracomment>%1: the console whose lists are restored (&quot;XBOX&quot;)</extracomment>
        <translation>

Después, la restauración sustituye las listas de %1 por sus copias de seguridad: los cambios de %1 se pierden aunque se guarden.</translation>
    </message>
    <message>
        <source>These lists have changes that are not saved yet:

</source>
        <translation>Estas listas tienen cambios que aún no se han guardado:

</translation>
    </message>
</context>
<context>
    <name>kestrova::WebPanes</name>
    <message>
        <source>Running as root, Kestrova cannot start its web view safely.</source>
        <translation>Ejecutándose como root, Kestrova no puede iniciar su vista web de forma segura.</translation>
    </message>
    <message>
        <source>This copy of Kestrova was built without the web view.</source>
        <translation>Esta copia de Kestrova se compiló sin la vista web.</translation>
    </message>
    <message>
        <source>Kestrova cannot show its web view in its window on this display (%1).</source>
        <translation>Kestrova no puede mostrar su vista web en su ventana en esta pantalla (%1).</translation>
    </message>
    <message>
        <source>The built-in web view could not be started (%1).</source>
        <translation>No se pudo iniciar la vista web integrada (%1).</translation>
    </message>
    <message>
        <source>The built-in web view stopped unexpectedly.</source>
        <translation>La vista web integrada se detuvo inesperadamente.</translation>
    </message>
    <message>
        <source>The built-in web view stopped unexpectedly (exit code %1).</source>
        <translation>La vista web integrada se detuvo inesperadamente (código de salida %1).</translation>
    </message>
    <message>
        <source>The built-in web view is missing (%1 was not found).</source>
        <translation>Falta la vista web integrada (no se encontró %1).</translation>
    </message>
</context>
<context>
    <name>kestrova::WindowSettings</name>
    <message>
        <source>There is no config folder to keep the window&apos;s size in.</source>
        <translation>No hay ninguna carpeta de configuración donde guardar el tamaño de la ventana.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::WishlistPanel</name>
    <message>
        <source>Wishlist</source>
        <translation>Deseados</translation>
    </message>
    <message>
        <source>Games wanted</source>
        <translation>Juegos que buscas</translation>
    </message>
    <message>
        <source>Remove From Wishlist</source>
        <translation>Quitar de la lista de deseos</translation>
    </message>
    <message>
        <source>I Bought It</source>
        <translation>Lo he comprado</translation>
    </message>
    <message>
        <source>Move the game to your collection</source>
        <translation>Pasar el juego a tu colección</translation>
    </message>
    <message>
        <source>1 game wanted</source>
        <translation>1 juego buscado</translation>
    </message>
    <message>
        <source>%1 games wanted</source>
        <translation>%1 juegos buscados</translation>
    </message>
</context>
<context>
    <name>kestrova::fixed</name>
    <message>
        <source>Select Your Game                                                                       Optional Information</source>
        <translation>Elige tu juego                                                                       Información opcional</translation>
    </message>
    <message>
        <source>This area allows you to select a game from the drop down<byte value="xd"/>
list above. It contains a list of all officially released US<byte value="xd"/>
games. If a game is missing you can add it to your list by <byte value="xd"/>
selecting the custom preset and filling in the info manually<byte value="xd"/>
(or use the custom edit feature below). Then click the <byte value="xd"/>
&quot;Add To Collection&quot; button to add &amp; save the game.<byte value="xd"/>
</source>
        <translation>Aquí eliges un juego de la lista desplegable de arriba.<byte value="xd"/>
Contiene todos los juegos publicados oficialmente en<byte value="xd"/>
EE. UU. Si falta un juego, elige la fila «Custom» y<byte value="xd"/>
rellena los datos a mano (o usa la edición manual de<byte value="xd"/>
abajo). Después pulsa el botón «Añadir a la colección»<byte value="xd"/>
para añadir y guardar el juego.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>You can manually edit your collection to add games that are not included in the preset <byte value="xd"/>
list, remove games that you already added or add optional information. Use the <byte value="xd"/>
&quot;Save Changes&quot; button below your list to save changes. If adding more information <byte value="xd"/>
always begin on the same line the game is on, as the game list will automatically <byte value="xd"/>
alphabetize it&apos;self.                                          Hint: ALT + 7 (on number pad) makes a • <byte value="xd"/>
<byte value="xd"/>
The System/Accessories area is different you can put anything on any line.  Use the<byte value="xd"/>
&quot;Save Changes&quot; button under that list to save your changes.   <byte value="xd"/>
</source>
        <translation>Puedes editar tu colección a mano para añadir juegos que no están en la lista, <byte value="xd"/>
quitar juegos que ya añadiste o añadir información. Usa el botón <byte value="xd"/>
«Guardar cambios» de debajo de tu lista para guardar los cambios. Si añades más <byte value="xd"/>
información, empieza siempre en la línea del juego, porque la lista de juegos se <byte value="xd"/>
ordena sola alfabéticamente.        Truco: ALT + 7 (teclado numérico) escribe un • <byte value="xd"/>
<byte value="xd"/>
La zona de Consolas / Accesorios es distinta: puedes poner lo que quieras en <byte value="xd"/>
cada línea. Usa el botón «Guardar cambios» de debajo de esa lista.   <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>If you like this program consider donating by clicking the donate button on the right.<byte value="xd"/>
<byte value="xd"/>
Help keep this project alive! Thank You!<byte value="xd"/>
</source>
        <translation>Si te gusta este programa, puedes hacer un donativo con el botón de la derecha.<byte value="xd"/>
<byte value="xd"/>
¡Ayuda a mantener vivo este proyecto! ¡Gracias!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>•  Forums - Xbox Scene</source>
        <translation>•  Foros - Xbox Scene</translation>
    </message>
    <message>
        <source>•  Kestrova - Home Page</source>
        <translation>•  Kestrova - Página de inicio</translation>
    </message>
    <message>
        <source>•  Download Other Programs by: Dovrik</source>
        <translation>•  Más programas de: Dovrik</translation>
    </message>
    <message>
        <source>Program Name: Kestrova<byte value="xd"/>
Program Version: %1<byte value="xd"/>
Program Description: Helps keep track of your XBOX collection.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Contact: %2 - %3<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Help: For help using this program please referr to the video<byte value="xd"/>
guide. It should answer any questions you might have on how to<byte value="xd"/>
use it. If your questions are not answered or you have suggestions<byte value="xd"/>
please feel free to contact me.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Video guide and update notifier require a online connection.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Kestrova was written by %2 (%3).<byte value="xd"/>
This program comes with ABSOLUTELY NO WARRANTY.<byte value="xd"/>
This is free software, and you are welcome to redistribute it<byte value="xd"/>
under certain conditions.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
I hope you enjoy using Kestrova and find it usefull.<byte value="xd"/>
If you paid for this program, ask for your money back.<byte value="xd"/>
</source>
        <extracomment>%1: the version; %2: the maker; %3: the maker&apos;s address. Keep each line&apos;s CR LF.</extracomment>
        <translation>Nombre del programa: Kestrova<byte value="xd"/>
Versión del programa: %1<byte value="xd"/>
Descripción: Te ayuda a llevar el control de tu colección de XBOX.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Contacto: %2 - %3<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Ayuda: Para saber cómo usar este programa, consulta la guía<byte value="xd"/>
en vídeo. Debería responder a cualquier duda que tengas sobre<byte value="xd"/>
cómo usarlo. Si no resuelve tus dudas o tienes sugerencias,<byte value="xd"/>
no dudes en escribirme.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
La guía en vídeo y el aviso de versiones necesitan conexión a internet.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Kestrova lo ha escrito %2 (%3).<byte value="xd"/>
Este programa se ofrece SIN NINGUNA GARANTÍA.<byte value="xd"/>
Es software libre, y puedes redistribuirlo bajo ciertas<byte value="xd"/>
condiciones.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Espero que disfrutes usando Kestrova y que te resulte útil.<byte value="xd"/>
Si has pagado por este programa, pide que te devuelvan el dinero.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1 - Video Game Reviews and Much More.</source>
        <extracomment>%1: the review channel&apos;s name</extracomment>
        <translation>%1 - Análisis de videojuegos y mucho más.</translation>
    </message>
</context>
</TS>
