/*
 * Drives the company list from the settings file to the login window and back. The editor loads
 * the file named by Sesion::gRutaIni, works on its own copy in a grid, and writes it only when it
 * closes with changes; the login then reloads its combo. A detail window opened from the editor
 * adds or modifies one row. Each test begins with the same three companies and ends with all
 * windows closed, and answers to questions must be queued before the action that asks.
 */
#include "base/ini.h"
#include "base/globales.h"
#include "shell/conexiones.h"
#include "shell/flogin.h"
#include "shell/frmcat_conexiones.h"
#include "shell/frmcat_conexionesdata.h"
#include "support/messagerecorder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Finds an open window by its type, since the windows under test are created by the code that
// opens them and no pointer is handed out. Hidden windows are skipped, so a null answer also
// serves to show that one has closed.
template <class T>
T* ventana()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// Triggers a toolbar action by its object name. When the action is missing, the check fails the
// test but returns only from this helper, so the caller goes on to its next line.
void pulsar(QWidget* w, const char* clave)
{
    auto* a = w->findChild<QAction*>(QLatin1String(clave));
    QVERIFY2(a, clave);
    a->trigger();
}

// Reads one grid column from top to bottom, so that order and content are compared in one check.
// Every cell of the column must hold an item.
QStringList columna(const QTableWidget* g, int col)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) out << g->item(r, col)->text();
    return out;
}

// Gives the whole file as text for before-and-after comparison; a file that cannot be opened gives
// a null string.
QString leerArchivo(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

class tst_Conexiones : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QTemporaryDir dir;
    QString ini;

    // Writes the starting list to a new file, so nothing from the previous test survives. The
    // third field is left empty on purpose: reading it back gives MoravelOne.
    void listaInicial()
    {
        QFile::remove(ini);
        shell::EscribirConexiones(ini, {{"EMPRESA CENTRAL", "10.0.0.1/central", "", "http://ws1", "", "0"},
                                        {"EMPRESA NORTE", "10.0.0.2:5433/norte", "", "", "http://ws2", "1"},
                                        {"EMPRESA ORIENTE", "10.0.0.3/oriente", "", "", "", "0"}});
    }

    // Opens the editor the way a user does, by the login's button, so the login is its opener and
    // gets disabled and reloaded. The answer is null if no editor became visible.
    frmCat_Conexiones* abrirEditor(fLogin& login)
    {
        login.cEmpresas->click();
        return ventana<frmCat_Conexiones>();
    }

private slots:
    void initTestCase()
    {
        // Keeps the configuration inside the temporary directory, and is set before any window is
        // created.
        qputenv("MV_CONFIG_DIR", dir.path().toUtf8());
        ini = dir.filePath(QStringLiteral("Vexa.ini"));
    }

    void init()
    {
        listaInicial();
        // The path is set again for each test because the failed-write test points it elsewhere.
        Sesion::gRutaIni = ini;
        messages.clear();
    }

    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        // Windows that delete themselves on close do so through a deferred event. Running it here
        // keeps them from being found by the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void settingsFileRoundTrip()
    {
        const QList<shell::Conexion> l = shell::LeerConexiones(ini);
        QCOMPARE(l.size(), 3);
        // The second section shows each field in its place: the empty third field comes back as
        // MoravelOne, while the empty fourth stays empty.
        QCOMPARE(l.at(1), (shell::Conexion{"EMPRESA NORTE", "10.0.0.2:5433/norte", "MoravelOne", "", "http://ws2", "1"}));

        // Missing [GENERAL], or a count that is not a number, gives no rows.
        Funciones::EscribirIni(ini, QStringLiteral("GENERAL"), QStringLiteral("CONEXIONES"), QStringLiteral("x"));
        QVERIFY(shell::LeerConexiones(ini).isEmpty());
        QVERIFY(shell::LeerConexiones(dir.filePath(QStringLiteral("no-existe.ini"))).isEmpty());

        // A count beyond the sections reads the missing rows as blanks.
        Funciones::EscribirIni(ini, QStringLiteral("GENERAL"), QStringLiteral("CONEXIONES"), QStringLiteral("4"));
        // With a count of 4 and three sections, index 3 is a fully blank row, without even the
        // MoravelOne default.
        QCOMPARE(shell::LeerConexiones(ini).value(3), shell::Conexion{});
    }

    // The round trip a user makes: add "EMPRESA SUR", move it up, delete the first row, close.
    void editorRoundTrip()
    {
        fLogin login;
        login.show();
        QCOMPARE(login.IdConexion->count(), 3);
        frmCat_Conexiones* editor = abrirEditor(login);
        QVERIFY(editor);
        // The opener stays disabled while the editor is open, and the editor in turn while the
        // detail is open.
        QVERIFY(!login.isEnabled());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Empresas"));
        QCOMPARE(columna(editor->Grid, 0), (QStringList{"1", "2", "3"}));
        // Column 5 is a check box fed by the last field: "1" for NORTE is checked, "0" for CENTRAL
        // is not.
        QCOMPARE(editor->Grid->item(1, 5)->checkState(), Qt::Checked);
        QCOMPARE(editor->Grid->item(0, 5)->checkState(), Qt::Unchecked);
        QVERIFY(!editor->cambiado());

        pulsar(editor, "N");
        auto* detalle = ventana<frmCat_ConexionesData>();
        QVERIFY(detalle);
        QVERIFY(!editor->isEnabled());
        QCOMPARE(detalle->windowTitle(), QStringLiteral("Detalle de Conexion"));
        // A new row is numbered one past the last: three companies give 4.
        QCOMPARE(detalle->Correlativo->text(), QStringLiteral("4"));
        detalle->Descripcion->setText(QStringLiteral("EMPRESA SUR"));
        detalle->Servidor->setText(QStringLiteral("10.0.0.4/sur"));
        detalle->WebService->setChecked(true);
        detalle->cGrabar->click();
        QTRY_VERIFY(editor->isEnabled());
        QVERIFY(!ventana<frmCat_ConexionesData>());
        QCOMPARE(columna(editor->Grid, 1), (QStringList{"EMPRESA CENTRAL", "EMPRESA NORTE", "EMPRESA ORIENTE", "EMPRESA SUR"}));
        QCOMPARE(editor->Grid->item(3, 5)->checkState(), Qt::Checked);
        // The added row becomes the current one, and the move up just below acts on it without
        // selecting it first.
        QCOMPARE(editor->Grid->currentRow(), 3);

        pulsar(editor, "U");
        QCOMPARE(columna(editor->Grid, 1), (QStringList{"EMPRESA CENTRAL", "EMPRESA NORTE", "EMPRESA SUR", "EMPRESA ORIENTE"}));
        // The numbers belong to the positions, not to the companies, so after a move or a deletion
        // the column still runs from 1 without gaps.
        QCOMPARE(columna(editor->Grid, 0), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(editor->Grid->currentRow(), 2);

        editor->Grid->selectRow(0);
        // Queued before the action, because the question is asked and answered inside the trigger.
        messages.answer(ui::Answer::Yes);
        pulsar(editor, "E");
        QCOMPARE(messages.lastText(), QStringLiteral("Desea eliminar la conexion [EMPRESA CENTRAL]?"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Eliminar?"));
        QCOMPARE(messages.boxes.last().buttons, ui::Buttons::YesNo);
        QCOMPARE(columna(editor->Grid, 1), (QStringList{"EMPRESA NORTE", "EMPRESA SUR", "EMPRESA ORIENTE"}));
        QCOMPARE(columna(editor->Grid, 0), (QStringList{"1", "2", "3"}));

        // The editor is deleted after closing, so only a guarded pointer can tell that it has
        // gone.
        QPointer<frmCat_Conexiones> cerrado(editor);
        pulsar(editor, "S");
        QTRY_VERIFY(!cerrado);
        QVERIFY(login.isEnabled());

        // Three at the start, one added and one deleted leave three. The file is read only now,
        // since the changes are saved on closing.
        QCOMPARE(Funciones::LeerIni(ini, "GENERAL", "CONEXIONES", ""), QStringLiteral("3"));
        const QList<shell::Conexion> l = shell::LeerConexiones(ini);
        QCOMPARE(l.at(0), (shell::Conexion{"EMPRESA NORTE", "10.0.0.2:5433/norte", "MoravelOne", "", "http://ws2", "1"}));
        // The database field was never filled in for the new company, yet it reads back as
        // MoravelOne like the others.
        QCOMPARE(l.at(1), (shell::Conexion{"EMPRESA SUR", "10.0.0.4/sur", "MoravelOne", "", "", "1"}));
        QCOMPARE(l.at(2), (shell::Conexion{"EMPRESA ORIENTE", "10.0.0.3/oriente", "MoravelOne", "", "", "0"}));
        // No section may lie beyond the count, although the list held four rows for a while.
        QCOMPARE(Funciones::LeerIni(ini, "CONEXION4", "NOMBRE", "(ninguna)"), QStringLiteral("(ninguna)"));

        // The login has reloaded its combo from the new file and selects the first company, as the
        // one that was first is deleted.
        QCOMPARE(login.IdConexion->count(), 3);
        QCOMPARE(login.IdConexion->itemText(0), QStringLiteral("EMPRESA NORTE"));
        QCOMPARE(login.IdConexion->itemText(1), QStringLiteral("EMPRESA SUR"));
        QCOMPARE(login.IdConexion->currentIndex(), 0);
    }

    // Modifying replaces the row in place: its number and the fields not touched in the detail
    // must stay as they were. No login is needed, as the editor reads the path from the session by
    // itself.
    void modifyKeepsTheCorrelative()
    {
        frmCat_Conexiones editor;
        editor.show();
        editor.Grid->selectRow(1);
        pulsar(&editor, "M");
        auto* detalle = ventana<frmCat_ConexionesData>();
        QVERIFY(detalle);
        QCOMPARE(detalle->Correlativo->text(), QStringLiteral("2"));
        QCOMPARE(detalle->Descripcion->text(), QStringLiteral("EMPRESA NORTE"));
        QCOMPARE(detalle->WS2->text(), QStringLiteral("http://ws2"));
        QVERIFY(detalle->WebService->isChecked());
        detalle->Descripcion->setText(QStringLiteral("EMPRESA NORTE 2"));
        detalle->WebService->setChecked(false);
        detalle->cGrabar->click();
        QCOMPARE(columna(editor.Grid, 1), (QStringList{"EMPRESA CENTRAL", "EMPRESA NORTE 2", "EMPRESA ORIENTE"}));
        QCOMPARE(editor.Grid->item(1, 0)->text(), QStringLiteral("2"));
        QCOMPARE(editor.Grid->item(1, 4)->text(), QStringLiteral("http://ws2"));
        QCOMPARE(editor.Grid->item(1, 5)->checkState(), Qt::Unchecked);
        QVERIFY(editor.cambiado());
    }

    // Lengths are measured without outer blanks, and five characters are enough. "  ABCD  " has
    // eight characters but counts as 4 and is refused; " ABCDE " counts as 5 and passes. An empty
    // message marks the row that is accepted.
    void detailRules_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("name of 4") << "  ABCD  " << "10.0.0.9" << "La descripcion debe ser mayor a 5 caracteres";
        QTest::newRow("empty name") << "" << "10.0.0.9" << "La descripcion debe ser mayor a 5 caracteres";
        QTest::newRow("server of 4") << "ABCDE" << " host " << "El servidor debe contener mas de 5 caracteres";
        QTest::newRow("name of 5, outer blanks") << " ABCDE " << "host5" << "";
    }
    void detailRules()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, servidor);
        QFETCH(QString, mensaje);
        frmCat_Conexiones editor;
        editor.show();
        pulsar(&editor, "N");
        auto* detalle = ventana<frmCat_ConexionesData>();
        QVERIFY(detalle);
        detalle->Descripcion->setText(nombre);
        detalle->Servidor->setText(servidor);
        // Called directly rather than through the button, to see the answer as well as its
        // effects.
        QCOMPARE(detalle->Grabar(), mensaje.isEmpty());
        if (mensaje.isEmpty()) {
            QVERIFY(messages.boxes.isEmpty());
            QCOMPARE(editor.conexiones().size(), 4);
        } else {
            QCOMPARE(messages.lastText(), mensaje);
            QVERIFY(detalle->isVisible());
            // After a refusal the box keeps the text exactly as typed, outer blanks included, and
            // the editor's list is untouched.
            QCOMPARE(detalle->Descripcion->text(), nombre);
            QCOMPARE(editor.conexiones().size(), 3);
            QVERIFY(!editor.cambiado());
        }
    }

    void nothingChangedLeavesTheFileAlone()
    {
        QFile::remove(ini);
        // Written by hand, with comments and an extra section the editor must not touch.
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("; a mano\r\n[GENERAL]\r\nCONEXIONES=2\r\n[CONEXION1]\r\nNOMBRE=UNO\r\nSERVER=h1/a\r\n"
                "[CONEXION2]\r\nNOMBRE=DOS\r\nSERVER=h2/b\r\n[POS]\r\nTIPO=1\r\n");
        f.close();
        const QString antes = leerArchivo(ini);

        // Created on the heap because it deletes itself on closing; a local object would be
        // destroyed twice.
        auto* editor = new frmCat_Conexiones;
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
        editor->Grid->selectRow(0);
        pulsar(editor, "U");  // the first row cannot go up
        editor->Grid->selectRow(1);
        pulsar(editor, "B");  // the last row cannot go down
        // Refusing the deletion must leave the list unmarked as changed, just like the two moves
        // that had nowhere to go.
        messages.answer(ui::Answer::No);
        pulsar(editor, "E");
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(editor->conexiones().size(), 2);
        QVERIFY(!editor->cambiado());
        editor->close();
        // The comparison covers the whole text, so rewriting the same values in another layout
        // would fail too.
        QCOMPARE(leerArchivo(ini), antes);
    }

    void aFailedWriteKeepsTheEditorOpen()
    {
        auto* editor = new frmCat_Conexiones;
        editor->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<frmCat_Conexiones> vivo(editor);
        editor->show();
        // Moves ORIENTE from the third place to the second, which gives the editor something to
        // save.
        editor->Grid->selectRow(2);
        pulsar(editor, "U");
        // A settings path under a plain file cannot be written, not even by root.
        QFile bloqueo(dir.filePath(QStringLiteral("bloqueo")));
        QVERIFY(bloqueo.open(QIODevice::WriteOnly));
        bloqueo.close();
        Sesion::gRutaIni = dir.filePath(QStringLiteral("bloqueo/Vexa.ini"));
        // Closing triggers the save; as it fails, the close is refused and the changes stay in the
        // editor for another try.
        editor->close();
        QVERIFY(vivo && vivo->isVisible());
        QVERIFY(messages.lastText().startsWith(QStringLiteral("No se pudo grabar la lista de empresas")));
        // The reason follows on the next line.
        QVERIFY2(messages.lastText().section(QLatin1Char('\n'), 1).startsWith(QStringLiteral("No se pudo grabar el archivo")),
                 qPrintable(messages.lastText()));
        QVERIFY(editor->cambiado());
        Sesion::gRutaIni = ini;
        editor->close();
        // With the path valid again the close succeeds. The deletion may or may not have run yet,
        // so both a null pointer and a hidden window are accepted.
        QVERIFY(!vivo || !vivo->isVisible());
        QCOMPARE(shell::LeerConexiones(ini).at(1).nombre, QStringLiteral("EMPRESA ORIENTE"));
    }

    void screenshot()
    {
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        // Pictures are taken only on request; otherwise the test is reported as skipped, not
        // failed.
        if (carpeta.isEmpty()) QSKIP("MV_SCREENSHOT_DIR not set");
        frmCat_Conexiones editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(editor.grab().save(carpeta + QStringLiteral("/frmCat_Conexiones.png")));
        pulsar(&editor, "M");
        auto* detalle = ventana<frmCat_ConexionesData>();
        QVERIFY(detalle);
        QVERIFY(detalle->grab().save(carpeta + QStringLiteral("/frmCat_ConexionesData.png")));
    }
};

QTEST_MAIN(tst_Conexiones)
#include "tst_conexiones.moc"
