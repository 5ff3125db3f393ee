/*
 * Drives the document windows as a user would and checks the outcome in the test database and in
 * the files the FTP simulator leaves on disk. initTestCase runs first and once: it seeds batch 2
 * and type 901, starts the simulator and points the session globals at it, and the window tests
 * rely on that. Message boxes and opened addresses are captured in members instead of reaching the
 * desktop, and init empties both and signs in again before each test. The windows are created on
 * the heap, and a test holds one in a QPointer where it may delete itself on closing.
 */
#include "base/globales.h"
#include "catalog/adjuntos.h"
#include "catalog/frmcat_lotesdocumentos.h"
#include "catalog/frmcat_lotesdocumentos_logica.h"
#include "platform/abrir.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/cajafecha.h"
#include "ui/columnamarca.h"
#include "ui/combos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace LotesDocumentos;

// The documents window of a batch or an article, its detail and its types, against the test database and
// the document store's FTP simulator.
class tst_frmCat_LotesDocumentos : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Declared after dir, so it is destroyed before the temporary directory that holds its files
    // is removed.
    QProcess ftpstore;
    testsupport::MessageRecorder mensajes;
    // Addresses the windows asked the platform to open, in order; filled by the opener installed
    // in initTestCase.
    QStringList abiertas;

    QString bitacora() const { return dir.filePath(QStringLiteral("bitacora.txt")); }
    // Gives an empty string for a file that cannot be opened as well as for an empty one, so a
    // missing upload shows up below as size 0.
    QString leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The owner kind travels as a plain int under IdOpcionDoc; the tests that build the other
    // windows pass 1 for it directly. The caller must delete the window.
    frmCat_LotesDocumentos* abrir(Propietario p, const QString& clave)
    {
        auto* w = new frmCat_LotesDocumentos(shell::ArgumentosVentana{nullptr, false, clave, {{QStringLiteral("IdOpcionDoc"), int(p)}}});
        w->show();
        return w;
    }
    static QTableWidget* grid(QWidget* w) { return w->findChild<QTableWidget*>(QStringLiteral("vsData")); }
    // Finds a row by the id in column 0, so the tests do not depend on the list's sort order. It
    // gives -1 when the id is absent, and the callers pass the result straight to item(), so they
    // count on the id being listed.
    static int fila(QTableWidget* g, const QString& id)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text() == id) return r;
        return -1;
    }
    // Saves a picture only when MV_SCREENSHOT_DIR is set; an ordinary run writes nothing, and a
    // failed save does not fail the test.
    static void captura(QWidget* w, const QString& nombre)
    {
        const QByteArray d = qgetenv("MV_SCREENSHOT_DIR");
        if (!d.isEmpty()) w->grab().save(QString::fromLocal8Bit(d) + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        // admin gets X05 and ventas1 loses it, so the two sign-ins exercise both sides of the
        // permission. The conflict clause lets the seed already hold the row.
        testsupport::sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('admin', 'X05') ON CONFLICT DO NOTHING"));
        testsupport::sql(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu = 'X05'"));
        // This value must stay equal to the part after the equals sign in the simulator's --cuenta
        // argument below; change both together.
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('ClaveFtpCertis', 'c-7Hq2') "
                                        "ON CONFLICT (parametro) DO UPDATE SET valor = EXCLUDED.valor"));
        // The type goes in before the documents that refer to it. nuevoDocumento also picks 901 in
        // its combo, so the id is used beyond batch 2.
        testsupport::sql(QStringLiteral("INSERT INTO documentos_tipos (idtipodocumento, tipodocumento, idopciondoc, idusuariocrea) "
                                        "VALUES (901, 'Certificado de analisis', 1, 'admin')"));
        // Batch 2: one expiring tomorrow, one today, one in 91 days, one without expiry.
        testsupport::sql(QStringLiteral(
            "INSERT INTO lotes_documentos (iddocumento, idlote, nombrearchivo, descripcion, vence, idusuario, idtipodocumento) VALUES "
            "(5001, 2, '5001.pdf', 'Manana', current_date + 1, 'admin', 901), "
            "(5002, 2, '5002.pdf', 'Hoy', current_date, 'admin', 901), "
            "(5003, 2, '5003.pdf', 'Lejos', current_date + 91, 'admin', 901), "
            "(5004, 2, '5004.pdf', 'Sin vencimiento', NULL, 'admin', 901)"));
        // Nothing has to listen here: the tests compare the address as text and the opener below
        // only records it.
        Sesion::gXHttp = QStringLiteral("http://127.0.0.1:8099/docs");
        Sesion::gIdAgencia = Sesion::gIdCentral = QStringLiteral("gt");
        // The opener reports success without starting a program. It captures this, so
        // cleanupTestCase must take it out again.
        platform::FijarAbridor([this](const QString& d) {
            abiertas << d;
            return true;
        });

        const QString puerto = dir.filePath(QStringLiteral("puerto"));
        ftpstore.start(QStringLiteral(MV_BINARY_DIR "/bin/ftpstore"),
                       {QStringLiteral("--raiz"), dir.filePath(QStringLiteral("store")), QStringLiteral("--archivo-puerto"), puerto,
                        QStringLiteral("--bitacora"), bitacora(), QStringLiteral("--cuenta"), QStringLiteral("certis=c-7Hq2")});
        QVERIFY(ftpstore.waitForStarted());
        // A started process may not have its port yet. The file gaining content is the sign that
        // it can be read, and reading it earlier would leave the session's FTP address without a
        // port.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(puerto).size() > 0, 10000);
        Sesion::gXFtp = QStringLiteral("127.0.0.1:") + leer(puerto);
        Adjuntos::FijarTiemposFtp({3000, 5000});
    }
    void cleanupTestCase()
    {
        // Replaces the opener first, because the installed one points at this test object.
        platform::FijarAbridor({});
        ftpstore.kill();
        // kill() only asks for the end; waiting makes sure the process is gone before its
        // directory is deleted.
        ftpstore.waitForFinished();
    }
    void init()
    {
        mensajes.clear();
        abiertas.clear();
        // Needed before each test because listaColoresYMarca leaves ventas1 signed in, who lacks
        // X05.
        testsupport::entrar(QStringLiteral("admin"));
    }

    void vencimientos_data()
    {
        // The rows sit on both sides of each limit: a document counts as expired on its expiry day
        // itself, and the warning runs from tomorrow through day 90, with day 91 already outside.
        QTest::addColumn<int>("dias");
        QTest::addColumn<int>("estado");
        QTest::newRow("yesterday") << -1 << int(Vencimiento::Vencido);
        QTest::newRow("today") << 0 << int(Vencimiento::Vencido);
        QTest::newRow("tomorrow") << 1 << int(Vencimiento::Proximo);
        QTest::newRow("90 days") << 90 << int(Vencimiento::Proximo);
        QTest::newRow("91 days") << 91 << int(Vencimiento::Ninguno);
    }
    void vencimientos()
    {
        QFETCH(int, dias);
        QFETCH(int, estado);
        // A fixed moment keeps the result independent of the day the test runs. From 17 December
        // 2026, 90 days ends on 17 March 2027 (near) and 91 on 18 March (no warning).
        const QDateTime ahora(QDate(2026, 12, 17), QTime(10, 30));
        QCOMPARE(int(EstadoVence(ahora.date().addDays(dias), ahora)), estado);
        // A null date means the document does not expire, so it gets no warning state.
        QCOMPARE(int(EstadoVence(QDate(), ahora)), int(Vencimiento::Ninguno));
    }

    void direcciones()
    {
        QCOMPARE(Direccion(QStringLiteral("docs.example"), Propietario::Lote, QStringLiteral("4"), QString(), QStringLiteral("1534.pdf")),
                 QStringLiteral("http://docs.example/certis/4/1534.pdf"));
        // An article's address follows its row's folder, not the article code.
        QCOMPARE(Direccion(QStringLiteral("http://127.0.0.1:81/docs/"), Propietario::Articulo, QStringLiteral("A-1"), QStringLiteral("CARP"),
                           QStringLiteral("9.pdf")),
                 QStringLiteral("http://127.0.0.1:81/docs/ftpArticulos/CARP/9.pdf"));
    }

    void sinAlmacenSeCierra()
    {
        const QString guardado = Sesion::gXFtp;
        // Must be emptied before the window is built, since the missing store is what makes it
        // close by itself.
        Sesion::gXFtp.clear();
        QPointer<frmCat_LotesDocumentos> w = abrir(Propietario::Lote, QStringLiteral("2"));
        QTRY_VERIFY(w.isNull() || !w->isVisible());
        // Put back before the message comparisons, because a failed QCOMPARE leaves the function
        // at once and the later tests need the address.
        Sesion::gXFtp = guardado;
        QCOMPARE(mensajes.lastText(), QStringLiteral("Su equipo no esta configurado para manejo de documentos"));
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("Error"));
        delete w.data();
    }

    // Colours by the server's date, the address, the default tick guarded by X05.
    void listaColoresYMarca()
    {
        auto* w = abrir(Propietario::Lote, QStringLiteral("2"));
        QTableWidget* g = grid(w);
        QCOMPARE(g->rowCount(), 4);
        // Yellow is for tomorrow and red for today; 91 days ahead and no expiry both leave the
        // cell without a brush.
        QCOMPARE(g->item(fila(g, QStringLiteral("5001")), 6)->background().color(), QColor(255, 255, 0));
        QCOMPARE(g->item(fila(g, QStringLiteral("5002")), 6)->background().color(), QColor(255, 0, 0));
        QCOMPARE(g->item(fila(g, QStringLiteral("5003")), 6)->background().style(), Qt::NoBrush);
        QCOMPARE(g->item(fila(g, QStringLiteral("5004")), 6)->background().style(), Qt::NoBrush);
        QCOMPARE(g->item(fila(g, QStringLiteral("5001")), 1)->text(), QStringLiteral("http://127.0.0.1:8099/docs/certis/2/5001.pdf"));
        captura(w, QStringLiteral("frmCat_LotesDocumentos"));

        const int r = fila(g, QStringLiteral("5001"));
        // The signal is emitted directly, so no mouse position is involved. Column 1 holds the
        // address, and the opener must receive exactly that text.
        emit g->cellDoubleClicked(r, 1);
        QCOMPARE(abiertas, QStringList{QStringLiteral("http://127.0.0.1:8099/docs/certis/2/5001.pdf")});

        // With X05 the tick is stored.
        auto* marca = w->findChild<ui::ColumnaMarca*>();
        QVERIFY(marca);
        g->item(r, 2)->setCheckState(Qt::Checked);
        // Polled, so the test also passes if the write is finished later from the event loop.
        QTRY_COMPARE(testsupport::sql(QStringLiteral("SELECT predeterminado FROM lotes_documentos WHERE iddocumento = 5001")), QStringLiteral("1"));
        delete w;

        // Without it the tick goes back, silently, and nothing is written; the toolbar says why.
        testsupport::entrar(QStringLiteral("ventas1"));
        mensajes.clear();
        w = abrir(Propietario::Lote, QStringLiteral("2"));
        g = grid(w);
        const int r2 = fila(g, QStringLiteral("5001"));
        // The first half stored 1, so clearing the tick is a real change and its return to checked
        // can be observed.
        g->item(r2, 2)->setCheckState(Qt::Unchecked);
        QTRY_COMPARE(g->item(r2, 2)->checkState(), Qt::Checked);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT predeterminado FROM lotes_documentos WHERE iddocumento = 5001")), QStringLiteral("1"));
        QVERIFY(mensajes.boxes.isEmpty());
        for (const char* clave : {"N", "M", "E", "T"}) {
            // Cleared on each turn, so the refusal of one key cannot satisfy the check of the
            // next.
            mensajes.clear();
            w->Accion(QLatin1String(clave));
            QVERIFY2(mensajes.lastText().contains(QStringLiteral("[X05]")), clave);
        }
        delete w;
    }

    // A new document: checked before anything is sent, then uploaded, recorded and listed.
    void nuevoDocumento()
    {
        // Batch 3 has no documents yet, which is why the list must end with exactly one row. The
        // list window is handed to the detail window, and the test never refreshes it itself.
        auto* lista = abrir(Propietario::Lote, QStringLiteral("3"));
        auto* d = new frmCat_LotesDocumentosData(shell::ArgumentosVentana{lista, true, QString(),
                                                                          {{QStringLiteral("IdOpcionDoc"), 1}, {QStringLiteral("Clave"), QStringLiteral("3")}}});
        d->show();
        auto* grabar = d->findChild<QPushButton*>(QStringLiteral("cmdGrabar"));
        auto* tipo = d->findChild<QComboBox*>(QStringLiteral("IdTipoDocumento"));
        auto* descripcion = d->findChild<QLineEdit*>(QStringLiteral("Descripcion"));
        auto* vence = d->findChild<ui::CajaFecha*>(QStringLiteral("Vence"));
        const QString pdf = dir.filePath(QStringLiteral("ACTA.PDF"));
        {
            // The inner block closes the file, so all 5000 bytes are on disk before the form reads
            // it.
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(5000, 'p'));
        }
        d->findChild<QLineEdit*>(QStringLiteral("tOrigen"))->setText(pdf);
        QFile::remove(bitacora());

        // Each click passes one check more than the last: type, then description, then expiry.
        // Only the first failing check is reported, so the order of these steps follows the order
        // of the checks.
        grabar->click();
        QCOMPARE(mensajes.lastText(), QStringLiteral("Debe seleccionar un tipo de documento"));
        QVERIFY(Funciones::SeleccionarCodigoCombo(tipo, QStringLiteral("901")));
        grabar->click();
        QCOMPARE(mensajes.lastText(), QStringLiteral("Debe Ingresar una descripcion al nombre"));
        descripcion->setText(QStringLiteral("Certificado del lote"));
        // Typed as keys, 31 February 2027 leaves the box filled but without a valid date, which
        // must be told apart from an empty box.
        QTest::keyClicks(vence, QStringLiteral("31022027"));
        grabar->click();
        QCOMPARE(mensajes.lastText(), QStringLiteral("Ingrese una fecha válida de vencimiento o no ingrese valor alguno si no vence"));
        QVERIFY(!leer(bitacora()).contains(QStringLiteral("STOR")));   // nothing reached the store
        QCOMPARE(descripcion->text(), QStringLiteral("Certificado del lote"));   // the entries stay

        vence->limpiar();
        mensajes.clear();
        // The form may delete itself after a successful save, so from here it is watched through a
        // QPointer and d is not used again.
        QPointer<frmCat_LotesDocumentosData> abierta = d;
        grabar->click();
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QTRY_VERIFY(abierta.isNull() || !abierta->isVisible());
        const QString id = testsupport::sql(QStringLiteral("SELECT iddocumento FROM lotes_documentos WHERE idlote = 3 AND descripcion = 'Certificado del lote'"));
        QVERIFY(!id.isEmpty());
        // The stored name is the document's number plus the source's extension in its own case: id
        // 12 would give 12.PDF|null. Without coalesce, the null expiry would turn the whole joined
        // text into null.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT nombrearchivo || '|' || coalesce(vence::text, 'null') FROM lotes_documentos WHERE iddocumento = ") + id),
                 id + QStringLiteral(".PDF|null"));
        // The content is one-byte characters, so the decoded length equals the byte count and
        // shows that the whole file arrived under batch 3.
        QCOMPARE(leer(dir.filePath(QStringLiteral("store/certis/3/")) + id + QStringLiteral(".PDF")).size(), 5000);
        QCOMPARE(grid(lista)->rowCount(), 1);
        delete lista;
    }

    void tipoCortadoA50()
    {
        auto* t = new frmCat_LotesDocumentosTipos(shell::ArgumentosVentana{nullptr, false, QString(), {{QStringLiteral("IdOpcionDoc"), 1}}});
        t->show();
        // The answer has to be queued before the action, which asks for the name as it runs. Of
        // the 60 characters, 50 must reach the table.
        mensajes.answerInput(QString(60, QLatin1Char('T')));
        t->Accion(QStringLiteral("N"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT length(tipodocumento) FROM documentos_tipos WHERE tipodocumento LIKE 'TTT%'")),
                 QStringLiteral("50"));
        captura(t, QStringLiteral("frmCat_LotesDocumentosTipos"));
        delete t;
    }
};

// The windows need a full QApplication, so the variant without a GUI cannot be used here.
QTEST_MAIN(tst_frmCat_LotesDocumentos)
#include "tst_frmCat_LotesDocumentos.moc"
