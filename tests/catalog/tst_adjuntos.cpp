/*
 * Runs uploads end to end: the tests start a real ftpstore process, point Sesion::gXFtp at its
 * port, call SubirDocumento and compare the files under the store's root, its log and the recorded
 * messages. One temporary folder, one process and one database serve the whole run, so stored
 * files and used numbers carry over between tests, while messages are cleared before each test row
 * and the log at each start. A test that uploads must call arrancar() first, since that sets the
 * address; the name, folder and size checks need no store.
 */
#include "base/globales.h"
#include "catalog/adjuntos.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace Adjuntos;

// Uploads to the document store, against tools/ftpstore started here on a free loopback port.
class tst_Adjuntos : public QObject {
    Q_OBJECT

    const QString claveCertis = QStringLiteral("Cert-9f3kQ");
    // Declared before ftpstore and so destroyed after it: the process is gone before its root, log
    // and port file are deleted.
    QTemporaryDir dir;
    // Filled in initTestCase. An account's files land under raiz plus the account name, so the
    // tests look in raiz/certis/<folder>.
    QString raiz, bitacora;
    QProcess ftpstore;
    testsupport::MessageRecorder mensajes;

    // Starts the store with a fault of this run ("" none); the port goes to the upload.
    bool arrancar(const QString& falla = QString(), const QStringList& mas = {})
    {
        // A QProcess that is still running ignores start(), so the previous store has to end
        // first. This also lets a test restart the store halfway through.
        parar();
        // Checks such as "the log is empty" speak of this run only, so the lines of an earlier run
        // must go.
        QFile::remove(bitacora);
        const QString puerto = dir.filePath(QStringLiteral("puerto"));
        // A port file left from the last run would end the wait below at once and send the upload
        // to a dead port.
        QFile::remove(puerto);
        QStringList args{QStringLiteral("--raiz"), raiz, QStringLiteral("--archivo-puerto"), puerto, QStringLiteral("--bitacora"),
                         bitacora, QStringLiteral("--cuenta"), QStringLiteral("certis=") + claveCertis};
        if (!falla.isEmpty()) args << QStringLiteral("--falla") << falla;
        args << mas;
        ftpstore.start(QStringLiteral(MV_BINARY_DIR "/bin/ftpstore"), args);
        if (!ftpstore.waitForStarted()) return false;
        // QFileInfo gives size 0 for a missing file, so the loop waits both for the file to appear
        // and for its content, up to 10 seconds in steps of 20 ms. If it never appears, the open
        // below fails and the caller's QVERIFY stops the test.
        QElapsedTimer t;
        t.start();
        while (QFileInfo(puerto).size() == 0 && t.elapsed() < 10000) QTest::qWait(20);
        QFile f(puerto);
        if (!f.open(QIODevice::ReadOnly)) return false;
        // As SYSDATA.XFTP names a store on another port.
        Sesion::gXFtp = QStringLiteral("127.0.0.1:") + QString::fromLatin1(f.readAll());
        return true;
    }
    // Does nothing when no store runs, so it can be called at any point. Waiting after the kill
    // leaves the QProcess ready for another start().
    void parar()
    {
        if (ftpstore.state() != QProcess::NotRunning) {
            ftpstore.kill();
            ftpstore.waitForFinished();
        }
    }
    // Fills the file with a pattern of period 251: bytes 0, 1 and 2 are 3, 10 and 17. All values
    // from 0 to 250 occur, line feeds and carriage returns among them, so a transfer that touched
    // line ends would fail the byte comparison. Using a name again overwrites the earlier file.
    QString archivo(const QString& nombre, qint64 bytes)
    {
        const QString ruta = dir.filePath(nombre);
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        QByteArray b(bytes, '\0');
        for (qint64 i = 0; i < bytes; ++i) b[i] = char((i * 7 + 3) % 251);
        f.write(b);
        return ruta;
    }
    // Only reads the counter, so a test can take it before and after an upload without using up a
    // number.
    static qint64 siguiente()
    {
        return testsupport::sql(QStringLiteral("SELECT siguiente FROM documentos_correlativos WHERE tipo = 'DocLo'")).toLongLong();
    }
    // A log that was never written reads as empty text, which the tests that expect no contact
    // with the store rely on.
    QString leerBitacora()
    {
        QFile f(bitacora);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Leaves numero alone: SubirDocumento fills it in the caller's object, where the tests read it
    // back.
    Subida subida(const QString& carpeta, const QString& ruta)
    {
        Subida s;
        s.cuenta = CuentaCertificados();
        s.carpeta = carpeta;
        s.rutaLocal = ruta;
        s.tipoCorrelativo = QStringLiteral("DocLo");
        return s;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        // Must hold the same password that arrancar() gives the store with --cuenta, or every
        // login would fail. The upsert works whether or not the new database already has the
        // setting.
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('ClaveFtpCertis', '%1') "
                                        "ON CONFLICT (parametro) DO UPDATE SET valor = EXCLUDED.valor").arg(claveCertis));
        raiz = dir.filePath(QStringLiteral("store"));
        bitacora = dir.filePath(QStringLiteral("bitacora.txt"));
        // Set before any client exists, because each test builds its ClienteFtp from TiemposFtp().
        // The "hangs" row depends on the client giving up by itself.
        FijarTiemposFtp({3000, 5000});
    }
    void cleanupTestCase() { parar(); }
    // Qt Test runs this before each data row too, so a check for exactly one message box counts
    // that row alone.
    void init() { mensajes.clear(); }

    // The rows pin one rule: the number followed by the last four characters of the file name,
    // case kept. ACTA.PDF gives ".PDF" and so 1534.PDF, while acta.docx gives "docx" and so 7docx.
    // A name shorter than four characters is used whole, without the slash before it.
    void nombres_data()
    {
        QTest::addColumn<qint64>("numero");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("remoto");
        QTest::newRow("upper case kept") << qint64(1534) << QStringLiteral("C:/Docs/ACTA.PDF") << QStringLiteral("1534.PDF");
        QTest::newRow("lower case") << qint64(1534) << QStringLiteral("/tmp/Certificado.pdf") << QStringLiteral("1534.pdf");
        QTest::newRow("four letters lose the dot") << qint64(7) << QStringLiteral("/tmp/acta.docx") << QStringLiteral("7docx");
        QTest::newRow("no separator kept") << qint64(8) << QStringLiteral("/a/b.c") << QStringLiteral("8b.c");
    }
    void nombres()
    {
        QFETCH(qint64, numero);
        QFETCH(QString, local);
        QFETCH(QString, remoto);
        QCOMPARE(NombreRemoto(numero, local), remoto);
    }

    // A single dot inside a name passes, as in gt.00001, but two in a row are refused even in the
    // middle, as in x..y. An empty name and a lone dot are refused too.
    void carpetas()
    {
        for (const QString& bien : {QStringLiteral("4"), QStringLiteral("gt.00001"), QStringLiteral("ART-01")})
            QVERIFY2(CarpetaValida(bien), qPrintable(bien));
        for (const QString& mal : {QString(), QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral(".."),
                                   QStringLiteral("x..y"), QStringLiteral(".")})
            QVERIFY2(!CarpetaValida(mal), qPrintable(mal));
    }

    // The size limit is inclusive; a missing or unchosen file says so; nothing is taken or sent.
    void revisarArchivo()
    {
        QVERIFY(RevisarArchivo(archivo(QStringLiteral("limite.pdf"), kMaximoBytes)));
        QVERIFY(mensajes.boxes.isEmpty());
        // One byte over is enough to be refused. The file stays on disk, and the next check but
        // one accepts it with the limit switched off.
        QVERIFY(!RevisarArchivo(archivo(QStringLiteral("grande.pdf"), kMaximoBytes + 1)));
        QCOMPARE(mensajes.lastText(), QStringLiteral("No puede cargar archivos de mas de 2MB, Restructure su archivo"));
        QVERIFY(RevisarArchivo(dir.filePath(QStringLiteral("grande.pdf")), false));   // precursor documents have no limit
        QVERIFY(!RevisarArchivo(dir.filePath(QStringLiteral("no-existe.pdf"))));
        QCOMPARE(mensajes.lastText(), QStringLiteral("El archivo seleccionado no existe"));
        // A path of blanks counts as no choice at all and gets its own message, not the one for a
        // missing file.
        QVERIFY(!RevisarArchivo(QStringLiteral("  ")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("Debe seleccionar un archivo"));
    }

    // The first upload for a batch creates its folder; the second lands beside it, byte for byte.
    void subirCreaCarpetaYGuardaAlLado()
    {
        QVERIFY(arrancar());
        www::ClienteFtp ftp(TiemposFtp());
        QProgressBar barra;
        // Read before the upload, which takes the number: if the counter shows 12, the first file
        // becomes 12.PDF and the second gets 13.
        const qint64 antes = siguiente();

        const QString a = archivo(QStringLiteral("ACTA.PDF"), 70000);
        Subida s1 = subida(QStringLiteral("4"), a);
        QString nombre1;
        QVERIFY2(SubirDocumento(ftp, s1, nombre1, &barra), qPrintable(mensajes.lastText()));
        QCOMPARE(s1.numero, antes);
        QCOMPARE(nombre1, QString::number(antes) + QStringLiteral(".PDF"));
        QCOMPARE(barra.value(), 100);
        QVERIFY(!ftp.conectado());   // a sent file closes the session

        // Goes through the same client, whose session the first upload closed, so this one has to
        // connect again. The file is exactly at the size limit.
        const QString b = archivo(QStringLiteral("limite.pdf"), kMaximoBytes);
        Subida s2 = subida(QStringLiteral("4"), b);
        QString nombre2;
        QVERIFY2(SubirDocumento(ftp, s2, nombre2, &barra), qPrintable(mensajes.lastText()));
        QCOMPARE(s2.numero, antes + 1);

        // The remote name comes from SubirDocumento, so a wrong returned name shows up here as a
        // file that cannot be opened.
        for (const auto& [local, remoto] : {std::pair{a, nombre1}, std::pair{b, nombre2}}) {
            QFile l(local), r(raiz + QStringLiteral("/certis/4/") + remoto);
            QVERIFY(l.open(QIODevice::ReadOnly));
            QVERIFY2(r.open(QIODevice::ReadOnly), qPrintable(r.fileName()));
            QVERIFY(l.readAll() == r.readAll());
        }
        // Exactly two files, so no partial or temporary copy was left beside them.
        QCOMPARE(QDir(raiz + QStringLiteral("/certis/4")).entryList(QDir::Files).size(), 2);
        QVERIFY(mensajes.boxes.isEmpty());
        // The password reached the store and nothing else: not its log, not a message.
        QVERIFY(leerBitacora().contains(QStringLiteral("PASS ****")));
        // Counts only together with the check above: an empty log would pass this one as well.
        QVERIFY(!leerBitacora().contains(claveCertis));
    }

    // Each fault of the store: a clear message, nothing kept on the store, and a retry from the same
    // client stores the file once under a new number.
    void fallasDelAlmacen_data()
    {
        QTest::addColumn<QString>("falla");
        // The start the message must have; an empty value asks only for some text.
        QTest::addColumn<QString>("inicio");
        QTest::newRow("login refused") << QStringLiteral("login") << QStringLiteral("Error al conectarse a:127.0.0.1'. Description: ");
        QTest::newRow("garbage greeting") << QStringLiteral("basura") << QString();
        QTest::newRow("data channel cut") << QStringLiteral("corte") << QString();
        QTest::newRow("hangs") << QStringLiteral("colgar") << QString();
    }
    void fallasDelAlmacen()
    {
        QFETCH(QString, falla);
        QFETCH(QString, inicio);
        // Earlier tests leave files in the root; the checks below must see only what this row
        // stored.
        QDir(raiz).removeRecursively();
        QVERIFY(arrancar(falla));
        www::ClienteFtp ftp(TiemposFtp());
        const QString a = archivo(QStringLiteral("falla.pdf"), 300000);
        Subida s = subida(QStringLiteral("9"), a);
        QString nombre;
        QVERIFY(!SubirDocumento(ftp, s, nombre, nullptr));
        QCOMPARE(mensajes.boxes.size(), 1);
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("Error"));
        QVERIFY(!mensajes.lastText().trimmed().isEmpty());
        if (!inicio.isEmpty()) {
            QVERIFY2(mensajes.lastText().startsWith(inicio), qPrintable(mensajes.lastText()));
            // The fixed prefix alone is not enough: a reason has to follow it.
            QVERIFY(mensajes.lastText().size() > inicio.size());
        }
        QVERIFY(!mensajes.lastText().contains(claveCertis));
        // A folder that does not exist lists as empty, so this passes both when the fault came
        // before the folder was made and when the folder was made but nothing stayed in it.
        const QStringList guardados = QDir(raiz + QStringLiteral("/certis/9")).entryList(QDir::Files);
        QVERIFY2(guardados.isEmpty(), qPrintable(guardados.join(',')));

        // The store mended: the retry sends it once, under the next number.
        const qint64 fallido = s.numero;
        mensajes.clear();
        // The new store reports its own port, so the old client must also follow a changed address
        // after its failure.
        QVERIFY(arrancar());
        Subida otra = subida(QStringLiteral("9"), a);
        QVERIFY2(SubirDocumento(ftp, otra, nombre, nullptr), qPrintable(mensajes.lastText()));
        // A fault may strike before a number is taken, and then there is nothing to compare. A
        // number once taken is not given back: if the failed try had 20, the retry gets 21.
        if (fallido > 0) QCOMPARE(otra.numero, fallido + 1);
        QCOMPARE(QDir(raiz + QStringLiteral("/certis/9")).entryList(QDir::Files), QStringList{nombre});
    }

    // FtpSoloTLS "S": a store that offers TLS takes the file over it (the password only inside it); one
    // that refuses TLS never receives the password, nor anything after it.
    void soloTls_data()
    {
        QTest::addColumn<bool>("ofrecida");
        QTest::newRow("TLS offered") << true;
        QTest::newRow("TLS refused") << false;
    }
    void soloTls()
    {
        QFETCH(bool, ofrecida);
        const QString certificado = dir.filePath(QStringLiteral("almacen.pem"));
        // The refused row checks that this folder does not exist, so files from the offered row
        // must not remain.
        QDir(raiz + QStringLiteral("/certis/tls")).removeRecursively();
        QVERIFY(arrancar(QString(), ofrecida ? QStringList{QStringLiteral("--tls"), QStringLiteral("--certificado"), certificado} : QStringList{}));
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FtpSoloTLS', 'S') "
                                        "ON CONFLICT (parametro) DO UPDATE SET valor = EXCLUDED.valor"));
        // The simulator's certificate is its own: the client is told to trust it, as a store's authority.
        FijarCertificadosFtp(ofrecida ? certificado : QString());
        www::ClienteFtp ftp(TiemposFtp());
        const QString a = archivo(QStringLiteral("tls.pdf"), 150000);
        Subida s = subida(QStringLiteral("tls"), a);
        QString nombre;
        // The result is kept and checked later, because a failing QVERIFY leaves the test at once
        // and would skip the two resets below. The setting and the certificate would then stay on
        // for the tests that follow.
        const bool enviado = SubirDocumento(ftp, s, nombre, nullptr);
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'FtpSoloTLS'"));
        FijarCertificadosFtp(QString());

        const QString log = leerBitacora();
        // Expected in both rows: the client asks for TLS even when the store turns it down.
        QVERIFY2(log.contains(QStringLiteral("AUTH TLS")), qPrintable(log));
        QVERIFY(!log.contains(claveCertis));
        if (ofrecida) {
            QVERIFY2(enviado, qPrintable(mensajes.lastText()));
            // Also fails when no password was logged, since indexOf then gives -1.
            QVERIFY(log.indexOf(QStringLiteral("AUTH TLS")) < log.indexOf(QStringLiteral("PASS ****")));
            // PROT P puts the data channel under TLS as well, so the file's content is covered and
            // not just the commands.
            QVERIFY2(log.contains(QStringLiteral("PROT P")), qPrintable(log));
            QFile l(a), r(raiz + QStringLiteral("/certis/tls/") + nombre);
            QVERIFY(l.open(QIODevice::ReadOnly) && r.open(QIODevice::ReadOnly));
            QVERIFY(l.readAll() == r.readAll());
        } else {
            QVERIFY(!enviado);
            QCOMPARE(mensajes.boxes.size(), 1);
            QVERIFY2(mensajes.lastText().startsWith(QStringLiteral("Error al conectarse a:127.0.0.1'. Description: ")), qPrintable(mensajes.lastText()));
            QVERIFY2(!log.contains(QStringLiteral("PASS")) && !log.contains(QStringLiteral("USER")), qPrintable(log));
            QVERIFY(!QFileInfo::exists(raiz + QStringLiteral("/certis/tls")));
        }
    }

    // A folder that would leave the account's home is refused before a number is taken or a byte sent.
    void carpetaPeligrosaNoConecta()
    {
        // The store really runs here, so the empty log below means the client sent nothing, not
        // that there was nobody to talk to.
        QVERIFY(arrancar());
        const qint64 antes = siguiente();
        www::ClienteFtp ftp(TiemposFtp());
        Subida s = subida(QStringLiteral("../ftpArticulos"), archivo(QStringLiteral("x.pdf"), 10));
        QString nombre;
        QVERIFY(!SubirDocumento(ftp, s, nombre, nullptr));
        QCOMPARE(siguiente(), antes);
        QVERIFY(leerBitacora().isEmpty());
        QCOMPARE(mensajes.boxes.size(), 1);
    }

    // Without the password setting nothing is sent, and the message names the setting, not a value.
    void sinClaveNoEnvia()
    {
        QVERIFY(arrancar());
        www::ClienteFtp ftp(TiemposFtp());
        Subida s = subida(QStringLiteral("5"), archivo(QStringLiteral("y.pdf"), 10));
        // Only the account differs from an upload that would work, so the refusal can come only
        // from its missing password.
        s.cuenta = CuentaArticulos();   // ClaveFtpDocumentos is not set in this database
        QString nombre;
        QVERIFY(!SubirDocumento(ftp, s, nombre, nullptr));
        QVERIFY(mensajes.lastText().contains(QStringLiteral("ClaveFtpDocumentos")));
        QVERIFY(leerBitacora().isEmpty());
    }
};

// Starts a QApplication, which the progress bar needs. The moc include below is required because
// the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(tst_Adjuntos)
#include "tst_adjuntos.moc"
