/*
 * Drives the batch document window against two test databases, the agency's and the central one,
 * with a separate ftpstore process receiving the files. A save is made by filling the window and
 * clicking its button, and the tests then read the counter, the record and the stored file back
 * from both sides. initTestCase builds all this once, while init restores before each test what an
 * earlier one may have changed: the central connection string, the two sessions, the recorded
 * messages and the store's log. Rows and counters carry over from test to test, so each save uses
 * its own description and most counter checks compare with a value read just before.
 */
#include "base/globales.h"
#include "catalog/adjuntos.h"
#include "catalog/frmcat_lotesdocumentos.h"
#include "db/connection.h"
#include "shell/sesion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/combos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// Batch documents of an agency that is not the central one: the number and the record go to the central
// database first, reached through its own connection string and a session of its own there.
class tst_DocumentosCentral : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Declared after dir, so it is destroyed first and the temporary directory outlives the
    // process that writes into it.
    QProcess ftpstore;
    testsupport::MessageRecorder mensajes;
    // Tests that need another connection change a copy, so enCentral still reaches the real
    // central database while the window cannot.
    db::ConnectionInfo central;

    QString bitacora() const { return dir.filePath(QStringLiteral("bitacora.txt")); }
    // A file that cannot be opened gives an empty string, so a log that does not exist yet reads
    // the same as an empty one.
    static QString leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static QString local(const QString& s) { return testsupport::sql(s); }
    QString enCentral(const QString& s) const { return testsupport::sqlEn(central, s); }
    // The database is passed in as a function, so one query serves both sides: local for the
    // agency, a lambda around enCentral for the central.
    static QString siguiente(const std::function<QString(const QString&)>& en)
    {
        return en(QStringLiteral("SELECT siguiente FROM documentos_correlativos WHERE tipo = 'DocLo'"));
    }

    // A new certificate of batch 3, ready to be saved.
    frmCat_LotesDocumentosData* detalle(const QString& descripcion)
    {
        // The owner kind 1 and the key 3 tell the window that it adds to batch 3. The type 901
        // picked below exists because initTestCase inserted it in both databases.
        auto* d = new frmCat_LotesDocumentosData(
            shell::ArgumentosVentana{nullptr, true, QString(), {{QStringLiteral("IdOpcionDoc"), 1}, {QStringLiteral("Clave"), QStringLiteral("3")}}});
        d->show();
        Funciones::SeleccionarCodigoCombo(d->findChild<QComboBox*>(QStringLiteral("IdTipoDocumento")), QStringLiteral("901"));
        d->findChild<QLineEdit*>(QStringLiteral("Descripcion"))->setText(descripcion);
        const QString pdf = dir.filePath(QStringLiteral("CERT.PDF"));
        QFile f(pdf);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(3000, 'c'));
        // Closing flushes the 3000 bytes to disk before the window is given the path.
        f.close();
        d->findChild<QLineEdit*>(QStringLiteral("tOrigen"))->setText(pdf);
        return d;
    }
    // click() runs the connected handlers before it returns, so the recorded messages can be
    // checked on the next line.
    static void grabar(QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("cmdGrabar"))->click(); }
    // The ids come back joined by commas, and as '' when no row matches. Comparing with a single
    // id therefore also proves that the record was not written twice.
    static QString filas(const std::function<QString(const QString&)>& en, const QString& descripcion)
    {
        return en(QStringLiteral("SELECT coalesce(string_agg(iddocumento::text, ','), '') FROM lotes_documentos WHERE descripcion = '%1'")
                      .arg(descripcion));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        central = testsupport::otraBase(QStringLiteral("central"));
        // Both databases get the same right and the same document type, because the same record is
        // to be written in each. The second function is a lambda because enCentral is a member and
        // needs this object.
        for (const auto& en : {std::function<QString(const QString&)>(local), std::function<QString(const QString&)>([this](const QString& s) {
                                   return enCentral(s);
                               })}) {
            en(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('admin', 'X05') ON CONFLICT DO NOTHING"));
            en(QStringLiteral("INSERT INTO documentos_tipos (idtipodocumento, tipodocumento, idopciondoc, idusuariocrea) "
                              "VALUES (901, 'Certificado de analisis', 1, 'admin')"));
        }
        // The central numbers far from the agency, so a number tells where it came from.
        enCentral(QStringLiteral("UPDATE documentos_correlativos SET siguiente = 700000 WHERE tipo = 'DocLo'"));
        // This value has to equal the one after the equals sign in the --cuenta argument given to
        // ftpstore below. It is set only in the agency's database.
        local(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('ClaveFtpCertis', 'c-Central1') "
                             "ON CONFLICT (parametro) DO UPDATE SET valor = EXCLUDED.valor"));
        Sesion::gIdAgencia = QStringLiteral("gt");
        Sesion::gIdCentral = QStringLiteral("hn");
        Sesion::gCadenaConexionCentral = central.toText();
        Sesion::gXHttp = QStringLiteral("docs.example");

        // The port is not fixed: the store writes the one it got into this file, and the FTP
        // address is put together from it.
        const QString puerto = dir.filePath(QStringLiteral("puerto"));
        ftpstore.start(QStringLiteral(MV_BINARY_DIR "/bin/ftpstore"),
                       {QStringLiteral("--raiz"), dir.filePath(QStringLiteral("store")), QStringLiteral("--archivo-puerto"), puerto,
                        QStringLiteral("--bitacora"), bitacora(), QStringLiteral("--cuenta"), QStringLiteral("certis=c-Central1")});
        QVERIFY(ftpstore.waitForStarted());
        // waitForStarted only tells that the process runs. The port file must have content before
        // it is read, so it is polled for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(puerto).size() > 0, 10000);
        Sesion::gXFtp = QStringLiteral("127.0.0.1:") + leer(puerto);
        Adjuntos::FijarTiemposFtp({3000, 5000});
    }
    void cleanupTestCase()
    {
        // kill() only asks for the end of the process; waiting makes sure it is gone before the
        // fixture is torn down.
        ftpstore.kill();
        ftpstore.waitForFinished();
        db::clearSessionKeys();
    }
    void init()
    {
        mensajes.clear();
        // With the log removed, the STOR lines counted later belong to the current test alone.
        QFile::remove(bitacora());
        // Some tests point this at a database without a host or at a closed port, so it is set
        // back before the central session is opened again.
        Sesion::gCadenaConexionCentral = central.toText();
        testsupport::entrar(QStringLiteral("admin"));
        QVERIFY(Funciones::AbrirSesionCentral(QStringLiteral("admin"), QStringLiteral("admin")));
    }

    // The login's session on the central is its own: the central knows it, the agency does not.
    void theCentralHasASessionOfItsOwn()
    {
        QVERIFY(Funciones::UsaServidorCentral());
        QVERIFY(!db::sessionKeyFor(central).isEmpty());
        QVERIFY(db::sessionKeyFor(central) != db::sessionKey());
        // At least one open session is asked for, not exactly one, because init logs in again
        // before each test.
        QCOMPARE(enCentral(QStringLiteral("SELECT count(*) FROM sesiones WHERE idusuario = 'admin' AND fin IS NULL")).toInt() > 0, true);
        // A wrong password opens nothing there, and no key is stated on its connections after it.
        QVERIFY(!Funciones::AbrirSesionCentral(QStringLiteral("admin"), QStringLiteral("otra")));
        // The two checks tell apart a central with no entry at all from one whose entry holds an
        // empty key. The failed login leaves the second state, and the next init replaces it.
        QVERIFY(db::hasSessionKeyFor(central));
        QCOMPARE(db::sessionKeyFor(central), QString());
    }

    // The number comes from the central; the record is written there, then here; the file is on the store.
    void numberAndRecordGoToTheCentralFirst()
    {
        const QString aqui = siguiente(local);
        auto* d = detalle(QStringLiteral("Certificado central"));
        // The window may be deleted once it closes. The QPointer then turns null, so the wait
        // below can test it without touching a dead object.
        QPointer<QWidget> p = d;
        grabar(d);
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QTRY_VERIFY(p.isNull() || !p->isVisible());
        QCOMPARE(siguiente(local), aqui);
        // The counter was set to 700000, so this save takes 700000 and leaves 700001. The exact
        // figure holds because no earlier test saves a document.
        QCOMPARE(siguiente([this](const QString& s) { return enCentral(s); }), QStringLiteral("700001"));
        QCOMPARE(filas([this](const QString& s) { return enCentral(s); }, QStringLiteral("Certificado central")), QStringLiteral("700000"));
        QCOMPARE(filas(local, QStringLiteral("Certificado central")), QStringLiteral("700000"));
        // The path is made of the account, the batch and the number, with the extension of
        // CERT.PDF kept in capitals. The content is plain ASCII, so 3000 characters mean 3000
        // bytes.
        QCOMPARE(leer(dir.filePath(QStringLiteral("store/certis/3/700000.PDF"))).size(), 3000);
    }

    // An agency whose company row names no central server keeps its documents here.
    void withoutACentralServerTheDocumentsStayHere()
    {
        // Only the host is emptied, and the rest of the connection stays as it was, which shows
        // that the host alone decides UsaCentral.
        db::ConnectionInfo ninguno = central;
        ninguno.host.clear();
        Sesion::gCadenaConexionCentral = ninguno.toText();
        QVERIFY(!Adjuntos::UsaCentral());
        const QString enCentralAntes = siguiente([this](const QString& s) { return enCentral(s); });
        const QString aqui = siguiente(local);
        auto* d = detalle(QStringLiteral("Sin servidor central"));
        QPointer<QWidget> p = d;
        grabar(d);
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QTRY_VERIFY(p.isNull() || !p->isVisible());
        // The record carries the number the agency's own counter showed before the save, and the
        // central counter has not moved.
        QCOMPARE(filas(local, QStringLiteral("Sin servidor central")), aqui);
        QCOMPARE(siguiente([this](const QString& s) { return enCentral(s); }), enCentralAntes);
    }

    // The central out of reach, or reached without a session there: a clear message, no number taken,
    // nothing sent to the store and nothing recorded anywhere; the detail window keeps its entries.
    void withoutTheCentralNothingIsSent_data()
    {
        // caida picks how the central is cut off: true for a port that does not answer, false for
        // a missing session. mensaje is only the start of the expected text, since more may follow
        // it.
        QTest::addColumn<bool>("caida");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("central down") << true << "No se pudo conectar con el servidor de base de datos";
        QTest::newRow("no session there") << false << "LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA";
    }
    void withoutTheCentralNothingIsSent()
    {
        QFETCH(bool, caida);
        QFETCH(QString, mensaje);
        const QString enCentralAntes = siguiente([this](const QString& s) { return enCentral(s); });
        const QString aquiAntes = siguiente(local);
        if (caida) {
            // A port nobody listens on.
            QTcpServer libre;
            // Listening without naming a port makes the system choose a free one.
            QVERIFY(libre.listen(QHostAddress::LocalHost));
            db::ConnectionInfo fuera = central;
            fuera.host = QStringLiteral("127.0.0.1");
            // The port must be read before close(), as a server that no longer listens reports
            // port 0.
            fuera.port = libre.serverPort();
            libre.close();
            Sesion::gCadenaConexionCentral = fuera.toText();
        } else {
            // The connection string still leads to a running database here; only the key of the
            // session on it is taken away.
            db::setSessionKeyFor(central, QString());
        }
        auto* d = detalle(QStringLiteral("Sin central"));
        grabar(d);
        QCOMPARE(mensajes.boxes.size(), 1);
        QVERIFY2(mensajes.lastText().startsWith(mensaje), qPrintable(mensajes.lastText()));
        QVERIFY(d->isVisible());
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Descripcion"))->text(), QStringLiteral("Sin central"));
        // init removed the log, so an empty one means that the store noted nothing during this
        // save.
        QVERIFY(leer(bitacora()).isEmpty());
        QCOMPARE(siguiente([this](const QString& s) { return enCentral(s); }), enCentralAntes);
        QCOMPARE(siguiente(local), aquiAntes);
        QCOMPARE(filas(local, QStringLiteral("Sin central")), QString());
        QCOMPARE(filas([this](const QString& s) { return enCentral(s); }, QStringLiteral("Sin central")), QString());
        // The refused save leaves the window open, so the test has to delete it.
        delete d;
    }

    // The central took the record but the local write failed: the user is told, and the retry writes only
    // the local record, once, without sending the file again.
    void aLocalWriteThatFailsIsRetriedAlone()
    {
        // The trigger exists only in the agency's database, so the central insert succeeds and the
        // local one fails with a text the test can recognise.
        local(QStringLiteral("CREATE FUNCTION falla_local() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                             "RAISE EXCEPTION 'EL SERVIDOR LOCAL NO ACEPTA EL REGISTRO'; END $$"));
        local(QStringLiteral("CREATE TRIGGER falla_local BEFORE INSERT ON lotes_documentos FOR EACH ROW EXECUTE FUNCTION falla_local()"));
        auto* d = detalle(QStringLiteral("Solo central"));
        grabar(d);
        // The database's own text comes first, then the notice that the document is only on the
        // central.
        QCOMPARE(mensajes.boxes.size(), 2);
        QCOMPARE(mensajes.boxes[0].text, QStringLiteral("EL SERVIDOR LOCAL NO ACEPTA EL REGISTRO"));
        QCOMPARE(mensajes.lastText(), QStringLiteral("El documento quedo registrado solo en el servidor central"));
        // The id is kept so that the retry can be shown to reuse it and not draw a new number.
        const QString id = filas([this](const QString& s) { return enCentral(s); }, QStringLiteral("Solo central"));
        QVERIFY(!id.isEmpty());
        QCOMPARE(filas(local, QStringLiteral("Solo central")), QString());
        QVERIFY(d->isVisible());

        // Dropping the trigger is enough for the retry to succeed; the function left behind is no
        // longer called.
        local(QStringLiteral("DROP TRIGGER falla_local ON lotes_documentos"));
        mensajes.clear();
        QPointer<QWidget> p = d;
        grabar(d);
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QTRY_VERIFY(p.isNull() || !p->isVisible());
        QCOMPARE(filas(local, QStringLiteral("Solo central")), id);
        QCOMPARE(filas([this](const QString& s) { return enCentral(s); }, QStringLiteral("Solo central")), id);
        // The log covers both clicks, as it was last removed in init. One STOR line therefore
        // means that the retry did not send the file again.
        QCOMPARE(leer(bitacora()).count(QStringLiteral("STOR ")), 1);
    }
};

QTEST_MAIN(tst_DocumentosCentral)
#include "tst_documentosCentral.moc"
