/*
 * Drives a customer's precursor window, its upload window and the quota look-up as a user would,
 * then compares the screen with the tables, the files kept by a local FTP simulator and the
 * addresses handed to the viewer. initTestCase prepares the database, registers the windows and
 * starts the simulator; init clears the recorded messages and signs in as admin before each test.
 * Database, store and session globals are shared by the tests, and Qt runs the slots in the order
 * declared, so a test empties the tables it counts or compares with a value read beforehand.
 */
#include "base/globales.h"
#include "catalog/adjuntos.h"
#include "db/connection.h"
#include "customers/frmcat_clientesprecursores.h"
#include "customers/frmcat_clientesprecursores_logica.h"
#include "customers/registro.h"
#include "platform/abrir.h"
#include "shell/registro.h"
#include "shell/zconsultas2.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/cajafecha.h"
#include "ui/grilla.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The precursor-control window of a customer and its upload window, against the test database and the
// document store's FTP simulator.
class tst_frmCat_ClientesPrecursores : public QObject {
    Q_OBJECT

    const QString clave = QStringLiteral("Doc-4tRw9");
    // Holds the store's root, its log, the port file and the PDFs written by the tests. It is
    // declared before ftpstore, so on destruction the process object goes first and the directory
    // after it.
    QTemporaryDir dir;
    QProcess ftpstore;
    testsupport::MessageRecorder mensajes;
    // Filled by the opener installed in initTestCase. init empties it, which lets a test compare
    // the whole list and not only its last entry.
    QStringList abiertas;

    QString raiz() const { return dir.filePath(QStringLiteral("store")); }
    QString bitacora() const { return dir.filePath(QStringLiteral("bitacora.txt")); }
    // A file that cannot be opened reads as an empty string, the same as an empty file, so a
    // missing log counts as an empty one. Decoding as UTF-8 loses nothing for the files of pdf(),
    // since these hold plain ASCII.
    static QString leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Writes a file of the wanted size that starts like a PDF and returns its full path. The
    // filler follows from the position: the header takes 9 bytes, so the first filler is 'a' + 9,
    // a 'j', and the alphabet runs on from there. A size under 9 still gives the whole header, and
    // a file of the same name is overwritten.
    QString pdf(const QString& nombre, int bytes)
    {
        QFile f(dir.filePath(nombre));
        f.open(QIODevice::WriteOnly);
        QByteArray b("%PDF-1.4\n");
        while (b.size() < bytes) b += char('a' + b.size() % 26);
        f.write(b);
        return f.fileName();
    }
    // Restarts the simulator and points the session at its new port; falla names the failure it
    // has to play, and empty means none. It can be called in the middle of a test. The QVERIFY
    // macros return without a value, so the function has to stay void.
    void arrancar(const QString& falla = QString())
    {
        if (ftpstore.state() != QProcess::NotRunning) {
            ftpstore.kill();
            ftpstore.waitForFinished();
        }
        QFile::remove(bitacora());
        const QString puerto = dir.filePath(QStringLiteral("puerto"));
        // The old port file must go before the start. The wait below ends as soon as the file has
        // content, and one left by the previous process would end it at once with a port that is
        // no longer served.
        QFile::remove(puerto);
        QStringList args{QStringLiteral("--raiz"), raiz(), QStringLiteral("--archivo-puerto"), puerto, QStringLiteral("--bitacora"),
                         bitacora(), QStringLiteral("--cuenta"), QStringLiteral("ftpPrecursores=") + clave};
        if (!falla.isEmpty()) args << QStringLiteral("--falla") << falla;
        ftpstore.start(QStringLiteral(MV_BINARY_DIR "/bin/ftpstore"), args);
        QVERIFY(ftpstore.waitForStarted());
        // A started process has not yet reported its port, so the file is polled for up to 10
        // seconds. QFileInfo is built anew on each try and therefore never answers with a cached
        // size.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(puerto).size() > 0, 10000);
        Sesion::gXFtp = QStringLiteral("127.0.0.1:") + leer(puerto);
    }
    static QString q(const QString& s) { return testsupport::sql(s); }
    // Reads the counter without drawing from it. The value is the number the next upload will
    // take, so a test can foretell names and ids: with 15 here the next document becomes 15.pdf.
    static qint64 siguiente() { return q(QStringLiteral("SELECT siguiente FROM documentos_correlativos WHERE tipo = 'DocPR'")).toLongLong(); }

    // Creates the window by its registered name, so customers::Registrar must have run. The
    // customer's name is a fixed text, whatever code is passed in cliente.
    frmCat_ClientesPrecursores* abrir(const QString& cliente = QStringLiteral("00001"))
    {
        auto* w = qobject_cast<frmCat_ClientesPrecursores*>(shell::CrearVentana(
            QStringLiteral("frmCat_ClientesPrecursores"),
            shell::ArgumentosVentana{nullptr, false, cliente, {{QStringLiteral("Cliente"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A.")}}}));
        w->show();
        return w;
    }
    // The click hands back no pointer, so the window is looked for among the top-level ones. Only
    // a visible one counts, because a window closed earlier can still be in that list. Returns
    // null when none was opened.
    frmCat_ClientesPrecursoresDocumentos* subida(frmCat_ClientesPrecursores* w)
    {
        w->findChild<QToolButton*>(QStringLiteral("NuevoDoc"))->click();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmCat_ClientesPrecursoresDocumentos*>(t); d && d->isVisible()) return d;
        return nullptr;
    }
    template <typename T>
    static T* hijo(QWidget* w, const char* nombre)
    {
        return w->findChild<T*>(QLatin1String(nombre));
    }
    // Types key by key, so that the box's own input handling takes part. The digits fill the
    // places between the slashes from the start: 31122027 becomes 31/12/2027. An empty text leaves
    // the box blank, and a short one such as 1501 leaves the date half typed.
    static void escribirFecha(QWidget* w, const QString& texto)
    {
        auto* caja = hijo<ui::CajaFecha>(w, "Vence");
        caja->limpiar();
        caja->setFocus();
        caja->setCursorPosition(0);
        QTest::keyClicks(caja, texto);
    }
    // Does nothing unless MV_SCREENSHOT_DIR is set, so ordinary runs write no pictures.
    static void captura(QWidget* w, const QString& nombre)
    {
        const QByteArray d = qgetenv("MV_SCREENSHOT_DIR");
        if (!d.isEmpty()) w->grab().save(QString::fromLocal8Bit(d) + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    }
    // A window may be deleted on closing or only hidden. The guarded pointer covers both, where w
    // itself could dangle while the wait processes events.
    static void cerrar(QWidget* w)
    {
        QPointer<QWidget> p = w;
        if (p) p->close();
        QTRY_VERIFY(p.isNull() || !p->isVisible());
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        customers::Registrar();
        // Gives the application the same password that arrancar hands to the simulator's account.
        // The statement works whether or not the fresh database already holds the parameter.
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('ClaveFtpDocumentos', '%1') "
                         "ON CONFLICT (parametro) DO UPDATE SET valor = EXCLUDED.valor").arg(clave));
        Sesion::gIdAgencia = Sesion::gIdCentral = QStringLiteral("gt");
        Sesion::gXHttp = QStringLiteral("docs.example");
        // The opener captures this, so cleanupTestCase replaces it with an empty one before the
        // test object goes.
        platform::FijarAbridor([this](const QString& d) {
            abiertas << d;
            return true;
        });
        Adjuntos::FijarTiemposFtp({3000, 5000});
        arrancar();
    }
    void cleanupTestCase()
    {
        platform::FijarAbridor({});
        ftpstore.kill();
        ftpstore.waitForFinished();
    }
    void init()
    {
        mensajes.clear();
        abiertas.clear();
        testsupport::entrar(QStringLiteral("admin"));
    }

    void direcciones()
    {
        using namespace Precursores;
        QCOMPARE(Carpeta(QStringLiteral("gt"), QStringLiteral("123")), QStringLiteral("gt.123"));
        QCOMPARE(Direccion(QStringLiteral("docs.example"), QStringLiteral("gt.123"), 15),
                 QStringLiteral("https://docs.example/ftpPrecursores/gt.123/15.pdf"));
        // The demo's store states its scheme and port.
        QCOMPARE(Direccion(QStringLiteral("http://127.0.0.1:18120/"), QStringLiteral("gt.00001"), 7),
                 QStringLiteral("http://127.0.0.1:18120/ftpPrecursores/gt.00001/7.pdf"));
    }

    // A customer without an authorization opens empty; each missing entry is refused in order and nothing
    // is written; the save creates it and closes; reopened it shows what was saved and who saved it.
    void authorizationIsCheckedThenCreatedAndShown()
    {
        // The whole table is emptied, not just this customer's row, because several queries below
        // name no customer.
        q(QStringLiteral("DELETE FROM clientes_precursores_autorizacion"));
        auto* w = abrir();
        QCOMPARE(w->windowTitle(), QStringLiteral("Control de Venta de Precursores"));
        QCOMPARE(hijo<QTabWidget>(w, "SSTab1")->currentIndex(), 0);
        QCOMPARE(hijo<QLineEdit>(w, "Cliente")->text(), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        QVERIFY(hijo<QLineEdit>(w, "Cliente")->isReadOnly());
        QCOMPARE(hijo<QLineEdit>(w, "Rep")->text(), QString());
        QCOMPARE(hijo<ui::CajaFecha>(w, "Vence")->displayText(), QStringLiteral("__/__/____"));
        QVERIFY(!hijo<QCheckBox>(w, "Estado")->isChecked());

        struct Caso {
            QString rep, fecha, mensaje;
        };
        // Each row has one error. The first has a valid date, so only the name can stop it: JUAN
        // without its blanks is too short. The others have a good name and fail on the date:
        // nothing typed, a day and month without a year, and 31 February, which is complete but
        // does not exist.
        const Caso casos[] = {
            {QStringLiteral("  JUAN  "), QStringLiteral("31122027"), QStringLiteral("El nombre del Representante / Propietario es Obligatorio")},
            {QStringLiteral("JUAN PEREZ"), QString(), QStringLiteral("La fecha de Vencimiento es Obligatoria")},
            {QStringLiteral("JUAN PEREZ"), QStringLiteral("3102"), QStringLiteral("La fecha de Vencimiento es Obligatoria")},
            {QStringLiteral("JUAN PEREZ"), QStringLiteral("31022027"), QStringLiteral("La fecha de Vencimiento es Obligatoria")},
        };
        // One window serves all the cases, which also shows that a refusal leaves it usable. The
        // messages are cleared on each turn, as the last three rows expect the same text and an
        // earlier refusal could pass for the new one.
        for (const Caso& c : casos) {
            mensajes.clear();
            hijo<QLineEdit>(w, "Rep")->setText(c.rep);
            escribirFecha(w, c.fecha);
            hijo<QPushButton>(w, "cmdGrabar")->click();
            QCOMPARE(mensajes.lastText(), c.mensaje);
            QVERIFY(w->isVisible());
        }
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes_precursores_autorizacion")), QStringLiteral("0"));

        hijo<QLineEdit>(w, "Rep")->setText(QStringLiteral("JUAN PEREZ LOPEZ"));
        escribirFecha(w, QStringLiteral("31122027"));
        hijo<QCheckBox>(w, "Estado")->setChecked(true);
        captura(w, QStringLiteral("frmCat_ClientesPrecursores_cliente"));
        // Taken before the click, because a successful save closes the window and may delete it.
        // From there on w must not be used until it is assigned again.
        QPointer<QWidget> p = w;
        hijo<QPushButton>(w, "cmdGrabar")->click();
        QTRY_VERIFY(p.isNull() || !p->isVisible());
        // Joining the fields lets one comparison cover them all, and a null in any of them would
        // make the whole text null. The date typed as 31/12/2027 is stored as 2027-12-31.
        QCOMPARE(q(QStringLiteral("SELECT representante || '|' || vencimiento || '|' || estado || '|' || idusuariocrea "
                                  "FROM clientes_precursores_autorizacion WHERE idcliente = '00001'")),
                 QStringLiteral("JUAN PEREZ LOPEZ|2027-12-31|true|admin"));

        w = abrir();
        QCOMPARE(hijo<QLineEdit>(w, "Rep")->text(), QStringLiteral("JUAN PEREZ LOPEZ"));
        QCOMPARE(hijo<ui::CajaFecha>(w, "Vence")->text(), QStringLiteral("31/12/2027"));
        QVERIFY(hijo<QCheckBox>(w, "Estado")->isChecked());
        QCOMPARE(hijo<QLabel>(w, "IdUsuarioCrea")->text(), QStringLiteral("admin"));
        QVERIFY(!hijo<QLabel>(w, "FechaCrea")->text().isEmpty());
        // This save meets an existing row, so the user is now expected as the one who modified it.
        hijo<QCheckBox>(w, "Estado")->setChecked(false);
        hijo<QPushButton>(w, "cmdGrabar")->click();
        QCOMPARE(q(QStringLiteral("SELECT estado || '|' || idusuariomodifica FROM clientes_precursores_autorizacion")),
                 QStringLiteral("false|admin"));
        // "Salir" saves nothing.
        w = abrir();
        hijo<QLineEdit>(w, "Rep")->setText(QStringLiteral("OTRO REPRESENTANTE"));
        hijo<QPushButton>(w, "cmdSalir")->click();
        QCOMPARE(q(QStringLiteral("SELECT representante FROM clientes_precursores_autorizacion")), QStringLiteral("JUAN PEREZ LOPEZ"));
    }

    // The first document creates the customer's folder, the second lands beside it, byte for byte; one
    // without expiry is registered without it; both list, and a double-click opens the viewing address.
    void documentsAreUploadedThenRegistered()
    {
        // The store starts without folders, so the first upload has to create one, and the file
        // list further down holds nothing from other tests.
        QDir(raiz()).removeRecursively();
        q(QStringLiteral("DELETE FROM clientes_precursores_documentos"));
        auto* w = abrir();
        hijo<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
        const qint64 primero = siguiente();

        // The capital extension must be accepted, while the stored name still ends in a small
        // .pdf.
        const QString a = pdf(QStringLiteral("LICENCIA.PDF"), 90000);
        auto* d = subida(w);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Documentos Cliente"));
        QVERIFY(!w->isEnabled());
        QCOMPARE(hijo<ui::CajaFecha>(d, "Vence")->displayText(), QStringLiteral("__/__/____"));
        hijo<QLineEdit>(d, "Descripcion")->setText(QStringLiteral("Licencia sanitaria"));
        d->ElegirDocumento(a);
        captura(d, QStringLiteral("frmCat_ClientesPrecursoresDocumentos"));
        QPointer<QWidget> pd = d;
        hijo<QPushButton>(d, "cmdGrabar")->click();
        // Checked before waiting for the window to close: a refused upload then stops the test
        // with the text of its message instead of a bare timeout.
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QTRY_VERIFY(pd.isNull() || !pd->isVisible());
        // The parent is disabled while the upload window is open. Its return is awaited because a
        // click on a disabled NuevoDoc does nothing, and the second subida would find no window.
        QTRY_VERIFY(w->isEnabled());

        const QString b = pdf(QStringLiteral("permiso.pdf"), 4000);
        d = subida(w);
        hijo<QLineEdit>(d, "Descripcion")->setText(QStringLiteral("Permiso de compra"));
        d->ElegirDocumento(b);
        escribirFecha(d, QStringLiteral("15012027"));
        pd = d;
        hijo<QPushButton>(d, "cmdGrabar")->click();
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QTRY_VERIFY(pd.isNull() || !pd->isVisible());
        QTRY_VERIFY(w->isEnabled());

        const QString carpeta = raiz() + QStringLiteral("/ftpPrecursores/gt.00001/");
        QCOMPARE(QDir(carpeta).entryList(QDir::Files),
                 (QStringList{QString::number(primero) + QStringLiteral(".pdf"), QString::number(primero + 1) + QStringLiteral(".pdf")}));
        QCOMPARE(leer(carpeta + QString::number(primero) + QStringLiteral(".pdf")), leer(a));
        QCOMPARE(leer(carpeta + QString::number(primero + 1) + QStringLiteral(".pdf")), leer(b));
        QVERIFY(!leer(bitacora()).contains(clave));
        // coalesce turns a missing expiry into '-'. Without it the joined text would be null and
        // string_agg would leave the document out. With primero at 15 the expected text is
        // 15:Licencia sanitaria:-,16:Permiso de compra:2027-01-15.
        QCOMPARE(q(QStringLiteral("SELECT string_agg(iddocumento || ':' || descripcion || ':' || coalesce(vence::text, '-'), ',' "
                                  "ORDER BY iddocumento) FROM clientes_precursores_documentos WHERE idcliente = '00001'")),
                 QStringLiteral("%1:Licencia sanitaria:-,%2:Permiso de compra:2027-01-15").arg(primero).arg(primero + 1));

        auto* g = hijo<ui::Grilla>(w, "vsDocumentos");
        // filasDatos leaves out the heading, which is row 0, so the documents are rows 1 and 2. A
        // missing expiry shows as a blank cell.
        QCOMPARE(g->filasDatos(), 2);
        QCOMPARE(g->texto(0, 1), QStringLiteral("ID"));
        QCOMPARE(g->texto(1, 2), QStringLiteral("Licencia sanitaria"));
        QCOMPARE(g->texto(1, 3), QString());
        QCOMPARE(g->texto(2, 3), QStringLiteral("15/01/2027"));
        captura(w, QStringLiteral("frmCat_ClientesPrecursores_documentos"));
        // Raises the grid's signal directly in place of a real double-click. Row 2 is the second
        // document, hence primero + 1 in the address.
        emit g->filaElegida(2);
        QCOMPARE(abiertas, QStringList{QStringLiteral("https://docs.example/ftpPrecursores/gt.00001/%1.pdf").arg(primero + 1)});

        // Deleting asks by the description, drops the record, and leaves the file on the store.
        g->seleccionar(1);
        // The answer is queued before the click, because the question is asked and answered inside
        // it.
        mensajes.answer(ui::Answer::Yes);
        hijo<QToolButton>(w, "EliminarDoc")->click();
        QCOMPARE(mensajes.lastText(), QStringLiteral("Desea eliminar: Licencia sanitaria"));
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("Eliminar?"));
        QCOMPARE(g->filasDatos(), 1);
        QCOMPARE(q(QStringLiteral("SELECT idusuarioelimina FROM clientes_precursores_documentos_bajas WHERE iddocumento = %1").arg(primero)),
                 QStringLiteral("admin"));
        QVERIFY(QFileInfo::exists(carpeta + QString::number(primero) + QStringLiteral(".pdf")));
        cerrar(w);
    }

    // Each check stops before a number is drawn or a byte sent; the window keeps what was typed.
    void uploadChecksRunFirst_data()
    {
        // Each row has a single error among otherwise good entries, so the expected message can
        // come from one check only.
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("short description") << "ab " << "ok.pdf" << "" << "La descripcion es obligatoria";
        QTest::newRow("no file") << "Licencia" << "" << "" << "Debe seleccionar un documento a cargar";
        QTest::newRow("invalid expiry") << "Licencia" << "ok.pdf" << "32012027" << "Ingrese una fecha Válida";
        QTest::newRow("half typed expiry") << "Licencia" << "ok.pdf" << "1501" << "Ingrese una fecha Válida";
        QTest::newRow("missing file") << "Licencia" << "no-existe.pdf" << "" << "El archivo seleccionado no existe";
        QTest::newRow("not a PDF") << "Licencia" << "acta.docx" << "" << "Solo se pueden cargar documentos PDF";
    }
    void uploadChecksRunFirst()
    {
        QFETCH(QString, descripcion);
        QFETCH(QString, archivo);
        QFETCH(QString, fecha);
        QFETCH(QString, mensaje);
        pdf(QStringLiteral("ok.pdf"), 100);
        // This file starts with the PDF header like the other one, so its refusal has to rest on
        // the extension and not on the content.
        pdf(QStringLiteral("acta.docx"), 100);
        QFile::remove(bitacora());
        const qint64 antes = siguiente();
        auto* w = abrir();
        auto* d = subida(w);
        hijo<QLineEdit>(d, "Descripcion")->setText(descripcion);
        // An empty name means no call at all, which leaves the window as it is when no file was
        // ever chosen.
        if (!archivo.isEmpty()) d->ElegirDocumento(dir.filePath(archivo));
        escribirFecha(d, fecha);
        const QString tecleada = hijo<ui::CajaFecha>(d, "Vence")->text();
        hijo<QPushButton>(d, "cmdGrabar")->click();
        QCOMPARE(mensajes.lastText(), mensaje);
        QCOMPARE(mensajes.boxes.size(), 1);
        QVERIFY(d->isVisible());
        QCOMPARE(hijo<QLineEdit>(d, "Descripcion")->text(), descripcion);
        QCOMPARE(hijo<ui::CajaFecha>(d, "Vence")->text(), tecleada);
        QCOMPARE(siguiente(), antes);
        QVERIFY(leer(bitacora()).isEmpty());
        cerrar(d);
        cerrar(w);
    }

    // A store that refuses the login: the one message names the host, nothing is registered, the entries
    // stay; the drawn number is skipped and the retry stores the file once under the next one.
    void aFailedUploadRegistersNothing()
    {
        arrancar(QStringLiteral("login"));
        const qint64 antes = siguiente();
        // Documents of earlier tests can still be in the table, so the count is compared with its
        // value before the attempt and not with zero.
        const QString registrados = q(QStringLiteral("SELECT count(*) FROM clientes_precursores_documentos"));
        auto* w = abrir(QStringLiteral("00004"));
        auto* d = subida(w);
        hijo<QLineEdit>(d, "Descripcion")->setText(QStringLiteral("Licencia"));
        d->ElegirDocumento(pdf(QStringLiteral("l.pdf"), 5000));
        hijo<QPushButton>(d, "cmdGrabar")->click();
        QCOMPARE(mensajes.boxes.size(), 1);
        // The host is expected without the port that gXFtp carries. Only the start is compared, as
        // the description that follows comes from the failure itself.
        QVERIFY2(mensajes.lastText().startsWith(QStringLiteral("Error al conectarse a:127.0.0.1'. Description: ")), qPrintable(mensajes.lastText()));
        QVERIFY(!mensajes.lastText().contains(clave));
        QVERIFY(d->isVisible());
        QCOMPARE(hijo<QLineEdit>(d, "Descripcion")->text(), QStringLiteral("Licencia"));
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes_precursores_documentos")), registrados);

        // The store comes back without the failure while the upload window stays open. The retry
        // must go to the address that arrancar has just put in gXFtp, not to the one used before.
        arrancar();
        mensajes.clear();
        QPointer<QWidget> pd = d;
        hijo<QPushButton>(d, "cmdGrabar")->click();
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QTRY_VERIFY(pd.isNull() || !pd->isVisible());
        // The failed attempt drew antes, and that number is not given back: with antes at 17 the
        // retry is stored as 18, both in the table and in the folder.
        QCOMPARE(q(QStringLiteral("SELECT string_agg(iddocumento::text, ',') FROM clientes_precursores_documentos WHERE idcliente = '00004'")),
                 QString::number(antes + 1));
        QCOMPARE(QDir(raiz() + QStringLiteral("/ftpPrecursores/gt.00004")).entryList(QDir::Files),
                 QStringList{QString::number(antes + 1) + QStringLiteral(".pdf")});
        cerrar(w);
    }

    // Quotas: a quota added through the look-up shows on return; a change must be a number (nothing is
    // sent otherwise); a deletion asks by the article code.
    void quotasAreAddedChangedAndDeleted()
    {
        q(QStringLiteral("DELETE FROM clientes_precursores"));
        auto* w = abrir();
        hijo<QTabWidget>(w, "SSTab1")->setCurrentIndex(2);
        auto* g = hijo<ui::Grilla>(w, "vsArticulos");
        QCOMPARE(g->filasDatos(), 0);

        hijo<QToolButton>(w, "NuevoArt")->click();
        zConsultas2* z = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<zConsultas2*>(t); c && c->isVisible()) z = c;
        QVERIFY(z);
        QVERIFY(!w->isEnabled());
        auto* lista = z->findChild<QTableWidget*>(QStringLiteral("vsData"));
        QCOMPARE(lista->rowCount(), 1);
        // The quota is asked within Elegir, so the reply has to be queued before that call.
        mensajes.answerInput(QStringLiteral("1500.5"));
        lista->setCurrentCell(0, 0);
        z->Elegir();
        QTRY_VERIFY(w->isEnabled());
        // Called directly, so that the refreshed list does not depend on the window system giving
        // the focus back.
        w->reactivar();
        QCOMPARE(g->filasDatos(), 1);
        QCOMPARE(g->texto(1, 1), QStringLiteral("A003"));
        QCOMPARE(g->texto(1, 3), QStringLiteral("1,500.50"));
        captura(w, QStringLiteral("frmCat_ClientesPrecursores_articulos"));

        g->seleccionar(1);
        for (const QString& mal : {QStringLiteral("abc"), QString()}) {
            mensajes.clear();
            mensajes.answerInput(mal);
            hijo<QToolButton>(w, "ModiArt")->click();
            // The two boxes are the question for the quota and the refusal. The clear at the top
            // of the loop keeps the count from growing between turns.
            QCOMPARE(mensajes.boxes.size(), 2);
            QCOMPARE(mensajes.boxes[0].title, QStringLiteral("Cuota"));
            QCOMPARE(mensajes.boxes[0].prompt, QStringLiteral("Ingrese cuota:"));
            QCOMPARE(mensajes.lastText(), QStringLiteral("No se recibio un valor numerico aceptable"));
            QCOMPARE(q(QStringLiteral("SELECT cuota FROM clientes_precursores")), QStringLiteral("1500.5000"));
            // An empty modifier shows that no update ran; the quota alone would look the same
            // after being written again with its old value.
            QVERIFY(q(QStringLiteral("SELECT idusuariomodifica FROM clientes_precursores")).isEmpty());
        }
        mensajes.answerInput(QStringLiteral("75"));
        hijo<QToolButton>(w, "ModiArt")->click();
        QCOMPARE(q(QStringLiteral("SELECT cuota || '|' || idusuariomodifica FROM clientes_precursores WHERE idcliente = '00001'")),
                 QStringLiteral("75.0000|admin"));
        QCOMPARE(g->texto(1, 3), QStringLiteral("75.00"));

        mensajes.clear();
        g->seleccionar(1);
        // No must keep the row and the selection, so that the same button can be pressed again and
        // answered with Yes.
        mensajes.answer(ui::Answer::No);
        hijo<QToolButton>(w, "EliminaArt")->click();
        QCOMPARE(mensajes.lastText(), QStringLiteral("Eliminar couta del articuo: A003 ?"));
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes_precursores")), QStringLiteral("1"));
        mensajes.answer(ui::Answer::Yes);
        hijo<QToolButton>(w, "EliminaArt")->click();
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes_precursores")), QStringLiteral("0"));
        QCOMPARE(g->filasDatos(), 0);
        // Without a selected row the buttons do nothing.
        mensajes.clear();
        hijo<QToolButton>(w, "ModiArt")->click();
        hijo<QToolButton>(w, "EliminaArt")->click();
        QVERIFY(mensajes.boxes.isEmpty());
        cerrar(w);
    }

    // The database decides who may read and write: a seller sees only his portfolio's customers, and only
    // the customer catalog's right writes; a document number never drawn is not registered.
    void theDatabaseGuardsTheCustomerAndTheRight_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("sentencia");
        QTest::addColumn<QString>("rechazo");
        // Two users keep the two refusals apart: ventas2 fails on the portfolio of customer 00001,
        // ventas1 on the missing right.
        const QString fuera = QStringLiteral("NO PERTENECE A SU CARTERA");
        const QString sinVC6 = QStringLiteral("[VC6]");
        QTest::newRow("read, other portfolio") << "ventas2" << "SELECT * FROM xopgetprecursores_9('00001')" << fuera;
        QTest::newRow("documents, other portfolio") << "ventas2" << "SELECT * FROM xopgetprecursores_10('00001')" << fuera;
        QTest::newRow("save, other portfolio") << "ventas2"
                                               << "SELECT * FROM xopsetprecursores_8('00001', 'JUAN PEREZ', '2027-01-01', '', 1)" << fuera;
        QTest::newRow("save without VC6") << "ventas1" << "SELECT * FROM xopsetprecursores_8('00001', 'JUAN PEREZ', '2027-01-01', '', 1)"
                                          << sinVC6;
        QTest::newRow("number without VC6") << "ventas1" << "SELECT * FROM xopgetprecursores_12()" << sinVC6;
        QTest::newRow("quota without VC6") << "ventas1" << "SELECT * FROM xopsetprecursores_11('00001', 'A003', '', 5)" << sinVC6;
        QTest::newRow("number never drawn") << "admin" << "SELECT * FROM xopsetprecursores_9('Licencia', '00001', '', 999999)"
                                            << "EL NUMERO DE DOCUMENTO NO FUE ASIGNADO";
        QTest::newRow("unknown customer") << "admin" << "SELECT * FROM xopgetprecursores_11('99999')" << "NO EXISTE";
    }
    void theDatabaseGuardsTheCustomerAndTheRight()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, sentencia);
        QFETCH(QString, rechazo);
        // Replaces the admin sign-in made by init. It has to come before the connection, which is
        // opened from the session's own connection text.
        testsupport::entrar(usuario);
        QString visto;
        // The statement goes straight to the database, with no window in between. A refusal can
        // arrive as a row with an Error column or as an exception, and both end in visto. A result
        // without rows or without that column gives (answered), which holds none of the expected
        // texts and so fails the check.
        try {
            db::Connection c;
            c.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
            db::RecordSet rs = c.execute(db::Statement::sql(sentencia));
            visto = rs.eof() || !rs.hasColumn(QStringLiteral("Error")) ? QStringLiteral("(answered)") : rs.text(QStringLiteral("Error"));
        } catch (const db::Error& e) {
            visto = e.message();
        }
        QVERIFY2(visto.contains(rechazo), qPrintable(visto));
    }
};

// QTEST_MAIN creates the application object that the widgets need. The moc file is included at the
// end because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(tst_frmCat_ClientesPrecursores)
#include "tst_frmCat_ClientesPrecursores.moc"
