/*
 * Covers the window that shows an electronic document as XML, sent JSON and received JSON, and the
 * logic behind it in zJSONLogica. Text passes through OcultarSecretos before it is shown or saved,
 * and the reference passes through NombreArchivo to become a file name. The window tests share the
 * single object from zJSON::instancia(), so each sets the document or folder chooser it needs, and
 * the object is deleted at the end.
 */
#include "shell/zjson.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

class tst_zJSON : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Gives an empty array if the file cannot be opened, so a missing file fails the comparison
    // with its expected bytes.
    static QByteArray leer(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void secretsAreMasked_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        // The mask is always eight asterisks, so it does not show the length: the value here has
        // six characters.
        QTest::newRow("password member")
            << "{\"usuario\": \"EMPRESA\", \"password\": \"s3cr3t\"}" << "{\"usuario\": \"EMPRESA\", \"password\": \"********\"}";
        // The escaped quote is part of the value; stopping there would leave the b visible.
        QTest::newRow("names in any case, with escapes")
            << "{\"PasswordPri\":\"a\\\"b\",\"LlaveFirma\":\"k\"}" << "{\"PasswordPri\":\"********\",\"LlaveFirma\":\"********\"}";
        // The number is replaced by a quoted string, which keeps the text valid JSON.
        QTest::newRow("numeric token") << "{\"token\": 123456, \"nit\": \"1234567-8\"}" << "{\"token\": \"********\", \"nit\": \"1234567-8\"}";
        QTest::newRow("api key and secret")
            << "{\"apiKey\":\"AAA\",\"client_secret\":\"BBB\",\"Clave\":\"CCC\"}" << "{\"apiKey\":\"********\",\"client_secret\":\"********\",\"Clave\":\"********\"}";
        // The scheme word stays readable and only the credential after it is masked.
        QTest::newRow("bearer credential") << "{\"Authorization\": \"Bearer eyJhbGciOi.x-y_z\"}"
                                           << "{\"Authorization\": \"Bearer ********\"}";
        // The name is matched without its namespace prefix, and both tags are kept.
        QTest::newRow("XML element") << "<ws:Clave>xyz</ws:Clave><Nit>123</Nit>" << "<ws:Clave>********</ws:Clave><Nit>123</Nit>";
        // The value contains < and > inside the CDATA section, so the mask must run to the real
        // closing tag.
        QTest::newRow("XML element with CDATA")
            << "<clave><![CDATA[p<a>ss]]></clave><Nit>123</Nit>" << "<clave>********</clave><Nit>123</Nit>";
        // A masked attribute comes back in double quotes even if it had single ones.
        QTest::newRow("XML attributes, either quote")
            << "<Login usuario=\"EMP\" password=\"s3cr3t\" ws:Token='abc'/>"
            << "<Login usuario=\"EMP\" password=\"********\" ws:Token=\"********\"/>";
        // A header value ends at the line end, so the Host line below stays as it was.
        QTest::newRow("Basic authorization header")
            << "POST /fel HTTP/1.1\r\nAuthorization: Basic dXNlcjpwYXNz\r\nX-Api-Key: abc123\r\nHost: x\r\n"
            << "POST /fel HTTP/1.1\r\nAuthorization: Basic ********\r\nX-Api-Key: ********\r\nHost: x\r\n";
        QTest::newRow("Basic authorization as a member")
            << "{\"Authorization\": \"Basic dXNlcjpwYXNz\"}" << "{\"Authorization\": \"Basic ********\"}";
        // A masked value ends at the next & or at the quote, and a parameter is also found after
        // the escaped form &amp;.
        QTest::newRow("secrets in an address")
            << "{\"url\": \"https://x/ws?usuario=a&password=p%40ss&nit=1\"} <a href=\"/y?x=1&amp;token=t\">"
            << "{\"url\": \"https://x/ws?usuario=a&password=********&nit=1\"} <a href=\"/y?x=1&amp;token=********\">";
        // Text with nothing to mask must come back character for character, including its single
        // quotes.
        QTest::newRow("attributes and addresses with nothing secret")
            << "<dte:Emisor NITEmisor=\"123\" Nombre='A'/> https://x/?serie=A&numero=7"
            << "<dte:Emisor NITEmisor=\"123\" Nombre='A'/> https://x/?serie=A&numero=7";
        QTest::newRow("nothing secret") << "{\"Numero\": 7, \"Serie\": \"A\"}" << "{\"Numero\": 7, \"Serie\": \"A\"}";
    }

    void secretsAreMasked()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(zJSONLogica::OcultarSecretos(texto), esperado);
    }

    void referenceBecomesAFileNameInsideTheFolder_data()
    {
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("plain") << "FAC-A-123" << "FAC-A-123";
        // Each slash becomes an underscore, giving .._.._etc_passwd, and then the leading dots are
        // removed.
        QTest::newRow("parent folders") << "../../etc/passwd" << "_.._etc_passwd";
        QTest::newRow("backslashes and colon") << "C:\\temp\\x" << "C__temp_x";
        QTest::newRow("hidden file") << ".bashrc" << "bashrc";
        // When nothing usable is left, as here and with only dots, a fixed name is used so the
        // files still have one.
        QTest::newRow("empty") << "" << "documento";
        QTest::newRow("only dots") << ".." << "documento";
        QTest::newRow("control characters") << "A\nB\tC" << "A_B_C";
    }

    void referenceBecomesAFileNameInsideTheFolder()
    {
        QFETCH(QString, referencia);
        QFETCH(QString, nombre);
        QCOMPARE(zJSONLogica::NombreArchivo(referencia), nombre);
    }

    void windowHasItsNamedControls()
    {
        zJSON* w = zJSON::instancia();
        QCOMPARE(w->windowTitle(), QStringLiteral("FEL GT"));
        auto* tab = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QVERIFY(tab);
        QCOMPARE(tab->count(), 3);
        QCOMPARE(tab->tabText(0), QStringLiteral("XML"));
        QCOMPARE(tab->tabText(1), QStringLiteral("JSONEnviado"));
        QCOMPARE(tab->tabText(2), QStringLiteral("JSONRecibido"));
        for (const char* n : {"txtXML", "jsonE", "jsonR"})
            QVERIFY(w->findChild<QPlainTextEdit*>(QLatin1String(n)));
        QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("cGrabar"))->text(), QStringLiteral("Grabar Archivos"));
        QCOMPARE(zJSON::instancia(), w);
    }

    void showsTheDocumentWithSecretsMasked()
    {
        zJSON* w = zJSON::instancia();
        // The last argument is the index of the tab to show: 2 is JSONRecibido.
        w->mostrarDocumento(QStringLiteral("FEL-A-1"), QStringLiteral("<dte/>"), QStringLiteral("{\"llave\":\"K1\",\"Serie\":\"A\"}"),
                            QStringLiteral("{\"token\":\"T1\"}"), 2);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Referencia"))->text(), QStringLiteral("FEL-A-1"));
        QCOMPARE(w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 2);
        QCOMPARE(w->findChild<QPlainTextEdit*>(QStringLiteral("jsonE"))->toPlainText(), QStringLiteral("{\"llave\":\"********\",\"Serie\":\"A\"}"));
        QCOMPARE(w->findChild<QPlainTextEdit*>(QStringLiteral("jsonR"))->toPlainText(), QStringLiteral("{\"token\":\"********\"}"));
        // A screenshot is written only when this variable names a folder, so normal runs leave no
        // image.
        if (!qEnvironmentVariableIsEmpty("MV_SCREENSHOTS"))
            w->grab().save(qEnvironmentVariable("MV_SCREENSHOTS") + QStringLiteral("/zjson.png"));
    }

    void resizingKeepsTheTabsInsideTheWindow()
    {
        zJSON* w = zJSON::instancia();
        w->resize(900, 700);
        QCoreApplication::processEvents();
        auto* tab = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        // A twip is 1/1440 inch. At 96 dpi, 480 twips are 32 pixels and 1320 are 88, so the tabs
        // measure 868 by 612.
        const int twips480 = 480 * w->logicalDpiX() / 1440;
        const int twips1320 = 1320 * w->logicalDpiX() / 1440;
        QCOMPARE(tab->width(), 900 - twips480);
        QCOMPARE(tab->height(), 700 - twips1320);
        auto* caja = w->findChild<QPlainTextEdit*>(QStringLiteral("jsonR"));
        QVERIFY(caja->width() > 0 && caja->width() <= tab->width());
    }

    void savesThreeFilesInWindows1252WithCrLf()
    {
        zJSON* w = zJSON::instancia();
        w->mostrarDocumento(QStringLiteral("FAC/../A-9"), QString::fromUtf8("<Nombre>Peña €</Nombre>"),
                            QStringLiteral("{\"password\":\"x\"}"), QString());
        QTemporaryDir carpeta;
        // Replaces the folder chooser so no dialog opens. The lambda holds carpeta by reference,
        // so it must not be called after this test; the next one sets its own.
        w->elegirCarpeta = [&] { return std::optional<QString>(carpeta.path()); };
        // The second pass must overwrite the same three files, not add more.
        for (int vez = 0; vez < 2; ++vez) {
            QMetaObject::invokeMethod(w->findChild<QPushButton*>(QStringLiteral("cGrabar")), "click");
            QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
            // In Windows-1252 ñ is byte F1 and € is byte 80. The literal is split after \xf1
            // because the following a would be read as another hex digit.
            QCOMPARE(leer(carpeta.filePath(QStringLiteral("FAC_.._A-9.xml"))), QByteArray("<Nombre>Pe\xf1" "a \x80</Nombre>\r\n"));
            QCOMPARE(leer(carpeta.filePath(QStringLiteral("FAC_.._A-9-JsonE.json"))), QByteArray("{\"password\":\"********\"}" "\r\n"));
            // An empty box still gives a file holding only a line end.
            QCOMPARE(leer(carpeta.filePath(QStringLiteral("FAC_.._A-9-JsonR.json"))), QByteArray("\r\n"));
        }
        QVERIFY(!QFile::exists(QDir(carpeta.path()).filePath(QStringLiteral("../A-9.xml"))));
    }

    void cancellingOrAnUnwritableFolderWritesNothingAndSaysNothing()
    {
        zJSON* w = zJSON::instancia();
        // No value stands for a cancelled choice.
        w->elegirCarpeta = [] { return std::optional<QString>(); };
        QMetaObject::invokeMethod(w, "cGrabar_Click");
        // The folder does not exist, so the result is 0; the check below also proves that it was
        // not created.
        QCOMPARE(zJSONLogica::GrabarArchivos(dir.filePath(QStringLiteral("no/existe")), QStringLiteral("R"), QStringLiteral("a"),
                                             QStringLiteral("b"), QStringLiteral("c")),
                 0);
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    // Runs while the application object still exists, which a widget needs when it is destroyed.
    void cleanupTestCase() { delete zJSON::instancia(); }
};

QTEST_MAIN(tst_zJSON)
#include "tst_zjson.moc"
