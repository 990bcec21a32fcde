/*
 * Replaces a fixed set of Qt's built-in widget texts with Serbian ones. A static array of context,
 * source and Serbian triples is turned once into a hash keyed by context and source, and translate
 * looks each request up there. Texts not in the table come back as null strings, which leave Qt's
 * English text in place. Disambiguation and plural count play no part in the lookup.
 */
#include "serbiantranslator.h"

#include <QHash>

namespace host {

namespace {

// One entry holds Qt's translation context, its exact English source text and the Serbian
// replacement. The source text includes the ampersand of the mnemonic and any trailing space or
// dots, because the lookup must match it byte for byte.
struct Text {
    const char *Context;
    const char *Source;
    const char *Serbian;
};

// The contexts and source texts as Qt 6 asks for them. Shortcut names (Ctrl, Alt+Left) keep
// the names printed on the keys.
const Text Texts[] = {
    // Standard buttons of button boxes, message boxes and input dialogs.
    {"QPlatformTheme", "OK", "U redu"},
    {"QPlatformTheme", "Save", "Sačuvaj"},
    {"QPlatformTheme", "Save All", "Sačuvaj sve"},
    {"QPlatformTheme", "Open", "Otvori"},
    {"QPlatformTheme", "&Yes", "&Da"},
    {"QPlatformTheme", "Yes to &All", "Da za &sve"},
    {"QPlatformTheme", "&No", "&Ne"},
    {"QPlatformTheme", "N&o to All", "N&e za sve"},
    {"QPlatformTheme", "Abort", "Prekini"},
    {"QPlatformTheme", "Retry", "Pokušaj ponovo"},
    {"QPlatformTheme", "Ignore", "Zanemari"},
    {"QPlatformTheme", "Close", "Zatvori"},
    {"QPlatformTheme", "Cancel", "Otkaži"},
    {"QPlatformTheme", "Discard", "Odbaci"},
    {"QPlatformTheme", "Help", "Pomoć"},
    {"QPlatformTheme", "Apply", "Primeni"},
    {"QPlatformTheme", "Reset", "Poništi"},
    {"QPlatformTheme", "Restore Defaults", "Vrati podrazumevano"},
    // The same buttons on GNOME-like desktops.
    {"QGnomeTheme", "&OK", "&U redu"},
    {"QGnomeTheme", "&Save", "&Sačuvaj"},
    {"QGnomeTheme", "&Cancel", "&Otkaži"},
    {"QGnomeTheme", "&Close", "&Zatvori"},
    {"QGnomeTheme", "Close without Saving", "Zatvori bez čuvanja"},

    {"QMessageBox", "Show Details...", "Prikaži detalje..."},
    {"QMessageBox", "Hide Details...", "Sakrij detalje..."},
    {"QInputDialog", "Enter a value:", "Unesite vrednost:"},
    {"QProgressDialog", "Cancel", "Otkaži"},
    {"QErrorMessage", "&Show this message again", "&Prikaži ovu poruku ponovo"},
    {"QErrorMessage", "&OK", "&U redu"},

    // The edit menus of text fields, text areas and spin boxes.
    {"QLineEdit", "&Undo", "&Opozovi"},
    {"QLineEdit", "&Redo", "&Ponovi"},
    {"QLineEdit", "Cu&t", "Ise&ci"},
    {"QLineEdit", "&Copy", "&Kopiraj"},
    {"QLineEdit", "&Paste", "&Nalepi"},
    {"QLineEdit", "Delete", "Obriši"},
    {"QLineEdit", "Select All", "Izaberi sve"},
    {"QWidgetTextControl", "&Undo", "&Opozovi"},
    {"QWidgetTextControl", "&Redo", "&Ponovi"},
    {"QWidgetTextControl", "Cu&t", "Ise&ci"},
    {"QWidgetTextControl", "&Copy", "&Kopiraj"},
    {"QWidgetTextControl", "Copy &Link Location", "Kopiraj adresu &veze"},
    {"QWidgetTextControl", "&Paste", "&Nalepi"},
    {"QWidgetTextControl", "Delete", "Obriši"},
    {"QWidgetTextControl", "Select All", "Izaberi sve"},
    {"QAbstractSpinBox", "&Select All", "&Izaberi sve"},
    {"QAbstractSpinBox", "&Step up", "Korak &gore"},
    {"QAbstractSpinBox", "Step &down", "Korak &dole"},

    // The folder and file dialogs.
    {"QFileDialog", "Look in:", "Traži u:"},
    {"QFileDialog", "Back", "Nazad"},
    {"QFileDialog", "Go back", "Idi nazad"},
    {"QFileDialog", "Forward", "Napred"},
    {"QFileDialog", "Go forward", "Idi napred"},
    {"QFileDialog", "Parent Directory", "Nadređeni direktorijum"},
    {"QFileDialog", "Go to the parent directory", "Idi u nadređeni direktorijum"},
    {"QFileDialog", "Create New Folder", "Novi direktorijum"},
    {"QFileDialog", "Create a New Folder", "Napravi novi direktorijum"},
    {"QFileDialog", "List View", "Lista"},
    {"QFileDialog", "Change to list view mode", "Prikaži kao listu"},
    {"QFileDialog", "Detail View", "Detalji"},
    {"QFileDialog", "Change to detail view mode", "Prikaži sa detaljima"},
    {"QFileDialog", "Sidebar", "Bočna traka"},
    {"QFileDialog", "List of places and bookmarks", "Mesta i obeleživači"},
    {"QFileDialog", "Files", "Datoteke"},
    {"QFileDialog", "Files of type:", "Tip datoteka:"},
    {"QFileDialog", "File &name:", "&Naziv datoteke:"},
    {"QFileDialog", "Directory:", "Direktorijum:"},
    {"QFileDialog", "Directories", "Direktorijumi"},
    {"QFileDialog", "All Files (*)", "Sve datoteke (*)"},
    {"QFileDialog", "All files (*)", "Sve datoteke (*)"},
    {"QFileDialog", "&Open", "&Otvori"},
    {"QFileDialog", "&Choose", "&Izaberi"},
    {"QFileDialog", "&Save", "&Sačuvaj"},
    {"QFileDialog", "Open", "Otvori"},
    {"QFileDialog", "Save As", "Sačuvaj kao"},
    {"QFileDialog", "Find Directory", "Pronađi direktorijum"},
    {"QFileDialog", "Show ", "Prikaži "},
    {"QFileDialog", "&Rename", "&Preimenuj"},
    {"QFileDialog", "&Delete", "&Obriši"},
    {"QFileDialog", "Show &hidden files", "Prikaži &skrivene datoteke"},
    {"QFileDialog", "&New Folder", "&Novi direktorijum"},
    {"QFileDialog", "New Folder", "Novi direktorijum"},
    {"QFileDialog", "Recent Places", "Nedavno posećeno"},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nDirektorijum nije pronađen.\nProverite da li je naziv direktorijuma ispravan."},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nDatoteka nije pronađena.\nProverite da li je naziv datoteke ispravan."},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
     "%1 već postoji.\nDa li želite da je zamenite?"},
    {"QFileDialog", "Are you sure you want to delete '%1'?",
     "Da li sigurno želite da obrišete „%1“?"},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "„%1“ je zaštićen od upisa.\nDa li ipak želite da ga obrišete?"},
    {"QFileDialog", "Could not delete directory.", "Direktorijum nije obrisan."},
    {"QFileSystemModel", "Name", "Naziv"},
    {"QFileSystemModel", "Size", "Veličina"},
    {"QFileSystemModel", "Type", "Tip"},
    {"QFileSystemModel", "Date Modified", "Izmenjen"},
    {"QFileSystemModel", "Computer", "Računar"},
    {"QAbstractFileIconProvider", "Folder", "Direktorijum"},
    {"QAbstractFileIconProvider", "Drive", "Disk"},
};

// The NUL byte separates the two parts, and neither C string can contain one, so distinct pairs
// never share a key. Key("QPlatformTheme", "OK") is the 14 bytes of the context, one NUL and the 2
// bytes of "OK", 17 bytes in all, and it cannot equal a key built from "QPlatformThem" and "eOK".
QByteArray Key(const char *context, const char *sourceText)
{
    return QByteArray(context) + '\0' + QByteArray(sourceText);
}

// The hash is built on the first lookup and kept for the life of the program. C++ runs the
// initialisation of a function-local static once, even when several threads arrive together.
const QHash<QByteArray, QString> &Table()
{
    static const QHash<QByteArray, QString> table = [] {
        QHash<QByteArray, QString> texts;
        for (const Text &text : Texts)
            texts.insert(Key(text.Context, text.Source), QString::fromUtf8(text.Serbian));
        return texts;
    }();
    return table;
}

} // namespace

// The parent, when given, owns the translator and deletes it along with itself.
SerbianTranslator::SerbianTranslator(QObject *parent)
    : QTranslator(parent)
{}

// Context and source alone form the key. Texts that differ only by disambiguation or plural count
// therefore get the same Serbian text, and no plural form is chosen.
QString SerbianTranslator::translate(const char *context, const char *sourceText,
                                     const char * /*disambiguation*/, int /*n*/) const
{
    // Without both pointers there is nothing to look up, so the answer is the same null string an
    // unknown text gets.
    if (!context || !sourceText)
        return {};
    // A null string, not an empty one, lets Qt keep its own text.
    return Table().value(Key(context, sourceText));
}

// By default a QTranslator reports itself empty when no translation file was loaded. This one
// loads no file but always has its built-in table, so it answers false.
bool SerbianTranslator::isEmpty() const
{
    return false;
}

} // namespace host
