/*
 * Checks the registry that ties menu codes to windows, and CrearVentana, which turns a registry
 * row into a widget. The codes are compared with a fixed list and with the database's menu, then
 * rows are opened both as placeholder windows and through a registered factory. In either case the
 * row's tag and caption must end up on the widget. The factory test comes last because it
 * registers frmMov_PedidosCon, a window that an earlier test expects to see as a placeholder.
 */
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/ventana.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSet>
#include <QtTest>

namespace {

// The option codes of the menu as the company database's menu table lists them.
const char* const kCodigos[] = {
    "VC0",  "VC1",  "VC2",  "VC3",  "VC4",  "VC5",  "VC6",  "VC7",  "VC8",  "VC9",  "VC10", "VC11", "VC12", "VC13",
    "VC14", "VC15", "VC16", "VC17", "VC18", "VC19", "VC21", "VC22", "VC23", "VM0",  "VM1",  "VM2",  "VM3",  "VM4",
    "VM5",  "VM6",  "VM7",  "VM8",  "VM9",  "VM10", "VM11", "VM12", "VM13", "VM14", "VM15", "VM16", "VM17", "VM18",
    "VM19", "VM20", "VM21", "VM22", "VM23", "VM24", "VM25", "VM28", "VO0",  "VO1",  "VO2",  "VO3",  "VO4",  "VO6",
    "VO7",  "VO8",  "VO9",  "VO10", "VR0",  "VR1",  "VR2",  "VR3",  "VR4",  "VR5",  "VR7",  "VR8",  "VR9",  "VR10",
    "VR11", "VR12", "VR13", "VR14", "VR15", "VR16", "VA0",  "VA1",  "VA2",  "VA3",  "VA4",  "VA5",  "VA7",  "VA8",
    "VE01", "VE02", "VE03", "ZZZ"};

}  // namespace

class tst_Registro : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

private slots:
    void initTestCase() { testsupport::freshDatabase(); }

    // Compares three sources of codes. Finding a row for each listed code and then matching the
    // counts proves that the registry holds no code outside the list, provided the list has no
    // duplicates.
    void everyCodeOfTheMenuOpensAWindow()
    {
        // A set, because a code can have several rows: the three rows of VM4 must count once. Rows
        // with an empty code are skipped, since they belong to no menu option.
        QSet<QString> registrados;
        for (const auto& e : shell::TablaRegistro())
            if (*e.codigo) registrados.insert(QLatin1String(e.codigo));
        for (const char* c : kCodigos) QVERIFY2(!shell::EntradasDe(QLatin1String(c)).empty(), c);
        QCOMPARE(registrados.size(), int(std::size(kCodigos)));

        // The database's menu and the registry name the same codes.
        const QStringList enBase = testsupport::sql(QStringLiteral(
            "SELECT string_agg(DISTINCT idmenu, ',') FROM menu_opciones")).split(QLatin1Char(','));
        for (const QString& c : enBase) QVERIFY2(registrados.contains(c), qPrintable(c));
        // With 88 listed codes the menu table must give 87 distinct ones. As each of those was
        // just found in the registry, the count leaves "ZZZ" as the sole code known to the
        // registry alone.
        QCOMPARE(enBase.size() + 1, registrados.size());  // + the local "ZZZ"
    }

    // A row must name its window and have at least one of caption and titulo, otherwise the window
    // would open without a title. The second argument of QVERIFY2 tells which row failed.
    void everyRowNamesAWindowAndACaption()
    {
        QSet<QString> conCondicion;
        for (const auto& e : shell::TablaRegistro()) {
            QVERIFY2(*e.ventana, e.codigo);
            QVERIFY2(*e.caption || *e.titulo, e.ventana);
        }
        // Codes whose window a setting chooses carry one row per window.
        QCOMPARE(int(shell::EntradasDe(QStringLiteral("VM4")).size()), 3);
        QCOMPARE(int(shell::EntradasDe(QStringLiteral("VM15")).size()), 2);
        QCOMPARE(int(shell::EntradasDe(QStringLiteral("VO0")).size()), 2);
        // An unknown code gives an empty result, not an error, so callers must test for it before
        // taking front(). EntradaVentana looks a row up by window name instead of by code.
        QVERIFY(shell::EntradasDe(QStringLiteral("VX01")).empty());
        QVERIFY(shell::EntradaVentana(QStringLiteral("frmAdm_RegeneraCae")));
    }

    // Several codes share one window and are told apart by the tag: VC12 opens frmCat_SegCanCon
    // with "C" and VC13 opens it with "S". VM6 and VM7 even share the title, so the tag is their
    // sole visible difference here.
    void standInShowsTheCaptionAndCarriesTheTag_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("VC12") << "VC12" << "frmCat_SegCanCon" << "C" << "Canales de Venta";
        QTest::newRow("VC13") << "VC13" << "frmCat_SegCanCon" << "S" << "Segmentos de Mercado";
        QTest::newRow("VC23") << "VC23" << "frmCat_MotivosDevoluciones" << "MVP" << "Motivos de Devolucion";
        QTest::newRow("VM6") << "VM6" << "frmMov_DevolucionesEnc" << "SOL" << "Devoluciones";
        QTest::newRow("VM7") << "VM7" << "frmMov_DevolucionesEnc" << "AUC" << "Devoluciones";
        QTest::newRow("VM28") << "VM28" << "frmMov_PedidosCon" << "B" << "Listado de Pedidos de Back Order";
        QTest::newRow("VE01") << "VE01" << "frmFESV_Excluido" << "07" << QString::fromUtf8("Comprobante de Retención");
        QTest::newRow("VE02") << "VE02" << "frmFESV_Excluido" << "14" << "Factura de Sujeto Excluido";
        QTest::newRow("VO3") << "VO3" << "frmCon_Facturas" << "" << "Consulta y Reimpresion de Facturas";
    }

    void standInShowsTheCaptionAndCarriesTheTag()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, ventana);
        QFETCH(QString, tag);
        QFETCH(QString, titulo);
        const auto entradas = shell::EntradasDe(codigo);
        // Exactly one row is required, so that front() is the row under test and not one of
        // several alternatives.
        QCOMPARE(int(entradas.size()), 1);
        // The window gets no parent, so the unique_ptr owns it. The title checked below is the
        // row's, which shows that the text passed as third argument does not replace it.
        std::unique_ptr<QWidget> w(shell::CrearVentana(*entradas.front(), shell::ArgumentosVentana{}, QStringLiteral("del menu")));
        QCOMPARE(w->objectName(), ventana);
        QCOMPARE(w->windowTitle(), titulo);
        QCOMPARE(ui::tag(w.get()), tag);
        // The title is escaped before the search because the label holds HTML text, where a
        // character such as "&" would appear as an entity.
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("lAviso"))->text().contains(titulo.toHtmlEscaped()));
        // One row is enough for a picture of the placeholder. The directory is created first
        // because save does not create it, and no check depends on the file.
        if (codigo == QLatin1String("VO3")) {
            QDir().mkpath(QStringLiteral(MV_BINARY_DIR "/screenshots"));
            w->grab().save(QStringLiteral(MV_BINARY_DIR "/screenshots/pendiente.png"));
        }
    }

    void registeredWindowReplacesTheStandIn()
    {
        QWidget* recibido = nullptr;
        QString tagRecibido;
        QWidget origen;
        // The factory stores what it was given and sets a title of its own, so the checks can tell
        // values passed into the factory from those CrearVentana applies to the finished widget.
        shell::RegistrarVentana(QStringLiteral("frmMov_PedidosCon"), [&](const shell::ArgumentosVentana& a) {
            recibido = a.origen;
            tagRecibido = a.tag;
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmMov_PedidosCon"));
            w->setWindowTitle(QStringLiteral("Listado de Pedidos"));
            return w;
        });
        // The menu's Tag and caption still land on the real window.
        std::unique_ptr<QWidget> w(shell::CrearVentana(*shell::EntradasDe(QStringLiteral("VM28")).front(), shell::ArgumentosVentana{&origen}));
        QCOMPARE(recibido, &origen);
        QCOMPARE(tagRecibido, QStringLiteral("B"));   // the row's Tag reaches the factory too
        // The lAviso label is found in the placeholder, so its absence proves that the factory's
        // widget was used.
        QVERIFY(!w->findChild<QLabel*>(QStringLiteral("lAviso")));
        QCOMPARE(ui::tag(w.get()), QStringLiteral("B"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Listado de Pedidos de Back Order"));
        // The same factory now serves VM0, whose tag is empty and whose title is the plain one.
        // This shows that the "B" and the Back Order caption came from the row of VM28 and do not
        // stick to the window name.
        std::unique_ptr<QWidget> w0(shell::CrearVentana(*shell::EntradasDe(QStringLiteral("VM0")).front(), shell::ArgumentosVentana{&origen}));
        QCOMPARE(ui::tag(w0.get()), QString());
        QCOMPARE(w0->windowTitle(), QStringLiteral("Listado de Pedidos"));
    }
};

QTEST_MAIN(tst_Registro)
#include "tst_registro.moc"
