#include "base/globales.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "reports/frmmov_comisionescargametas.h"
#include "reports/frmmov_comisionescon.h"
#include "reports/frmmov_comisionesmetas.h"
#include "reports/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

void cargarFixture()
{
    QFile f(QStringLiteral(MV_FIXTURES_DIR "/comisiones/corte.sql"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString texto = QString::fromUtf8(f.readAll());
    texto.remove(QRegularExpression(QStringLiteral("(^|\\n)\\s*--[^\\n]*")));
    for (const QString& s : texto.split(QRegularExpression(QStringLiteral(";\\s*(\\n|$)"))))
        if (!s.trimmed().isEmpty()) testsupport::sql(s);
}

QString sql(const QString& s)
{
    return testsupport::sql(s);
}

QWidget* ventana(const char* nombre)
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String(nombre) && t->isVisible()) return t;
    return nullptr;
}

void foto(QWidget* w, const QString& nombre)
{
    const QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (!dir.isEmpty()) w->grab().save(QDir(dir).filePath(nombre + QStringLiteral(".png")));
}

QStringList fila(const ui::Grilla* g, int f)
{
    QStringList c;
    for (int col = 1; col < g->columnas(); ++col) c << g->texto(f, col);
    return c;
}

// A goal sheet: a heading row, then one row per pair (a number goes in as a number, anything else as text).
QString libroMetas(const QString& carpeta, const QString& nombre, const QList<std::pair<QString, QVariant>>& filas)
{
    platform::Xlsx x;
    x.setText(0, 0, QStringLiteral("VENDEDOR"));
    x.setText(0, 1, QStringLiteral("META"));
    int r = 1;
    for (const auto& [vendedor, meta] : filas) {
        x.setText(r, 0, vendedor);
        x.set(r, 1, meta);
        ++r;
    }
    const QString ruta = QDir(carpeta).filePath(nombre);
    x.save(ruta);
    return ruta;
}

QByteArray huella(const QString& ruta)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

// The commissions desk and the two windows its toolbar opens for rates and goals.
class tst_frmMov_ComisionesCon : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QTemporaryDir carpeta;

    static ui::Grilla* grilla(QWidget* w, const char* nombre) { return w->findChild<ui::Grilla*>(QLatin1String(nombre)); }
    static void anio(QWidget* w, const QString& texto)
    {
        auto* ano = w->findChild<QLineEdit*>(QStringLiteral("Ano"));
        ano->setText(texto);
        QTest::keyClick(ano, Qt::Key_Return);
    }
    static QWidget* abrir(frmMov_ComisionesCon* desk, const char* clave, const char* nombre)
    {
        desk->findChild<QAction*>(QLatin1String(clave))->trigger();
        return ventana(nombre);
    }
    // Opens the goal import from the desk with the month, year and table given, and runs it.
    QPointer<QWidget> cargar(frmMov_ComisionesCon* desk, const QString& ano)
    {
        QPointer<QWidget> w = abrir(desk, "ME", "frmMov_ComisionesCargaMetas");
        if (!w) return w;
        w->findChild<QComboBox*>(QStringLiteral("Mes"))->setCurrentIndex(4);
        w->findChild<QLineEdit*>(QStringLiteral("Ano"))->setText(ano);
        auto* tabla = w->findChild<QComboBox*>(QStringLiteral("Tabla"));
        tabla->setCurrentIndex(tabla->findText(QStringLiteral("GENERAL")));
        w->findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        return w;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        testsupport::freshDatabase();
        cargarFixture();
        reports::Registrar();
        platform::FijarAbridor([](const QString&) { return true; });
        // 016's March sale is wholly credited back: nothing sold, 560 collected.
        sql(QStringLiteral("INSERT INTO ventasnotacredito (tipo, cxc_transaccion, numero, serie_f, numero_f, idcliente, idmoneda, fecha, total, "
                           "estado, idusuario) VALUES ('C', 'NCR', 9101, 'A', 5108, '00002', 'Q', '2024-03-20', 500, 'E', 'admin')"));
        sql(QStringLiteral("INSERT INTO vendedores_metas (idvendedor, mes, anio, meta, tabla, idusuario) VALUES "
                           "('015', 3, 2024, 400, 'GENERAL', 'admin'), ('016', 3, 2024, 1000, 'GENERAL', 'admin')"));
    }
    void cleanupTestCase() { print::report::setOpenDialog({}); }

    void init() { messages.clear(); }

    void opensOnTheServersYearAndItsMonths()
    {
        frmMov_ComisionesCon w;
        w.show();
        const QString anioServidor = sql(QStringLiteral("SELECT extract(year FROM localtimestamp)::int"));
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("Ano"))->text(), anioServidor);
        QCOMPARE(w.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 0);
        QCOMPARE(grilla(&w, "vsVendedores")->filasDatos(), 0);
        // The year box takes four digits and nothing else.
        auto* ano = w.findChild<QLineEdit*>(QStringLiteral("Ano"));
        ano->clear();
        QTest::keyClicks(ano, QStringLiteral("20a245"));
        QCOMPARE(ano->text(), QStringLiteral("2024"));
        QTest::keyClick(ano, Qt::Key_Return);
        QCOMPARE(grilla(&w, "vsData")->filasDatos(), 1);
        QCOMPARE(fila(grilla(&w, "vsData"), 1), QStringList({"3", "2024", "7.80000", "admin", "01-abr-2024 08:00:00 AM"}));
        foto(&w, QStringLiteral("frmMov_ComisionesCon"));
    }

    // "Cortes" opens the list of cuts with the desk disabled until the list closes.
    void cutsOpenTheListOverTheDesk()
    {
        frmMov_ComisionesCon desk;
        desk.show();
        QWidget* lista = abrir(&desk, "CO", "frmMov_CortesComixCon");
        QVERIFY(lista);
        QVERIFY(!desk.isEnabled());
        lista->close();
        QTRY_VERIFY(desk.isEnabled());
    }

    void doubleClickWithoutMonthsDoesNothing()
    {
        frmMov_ComisionesCon w;
        anio(&w, QStringLiteral("1999"));
        QCOMPARE(grilla(&w, "vsData")->filasDatos(), 0);
        w.GetVendedores();
        QCOMPARE(w.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 0);
    }

    // Choosing March 2024 lists the sellers; 016 sold nothing net, so its share is what it collected.
    void monthShowsItsSellers()
    {
        frmMov_ComisionesCon w;
        w.show();
        anio(&w, QStringLiteral("2024"));
        auto* meses = grilla(&w, "vsData");
        meses->seleccionar(1);
        QTest::keyClick(meses, Qt::Key_Return);
        QCOMPARE(w.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 1);
        auto* v = grilla(&w, "vsVendedores");
        QMap<QString, QStringList> porCodigo;
        for (int f = 1; f < v->filas(); ++f) porCodigo.insert(v->texto(f, 1), fila(v, f));
        QCOMPARE(porCodigo.value(QStringLiteral("015")),
                 QStringList({"015", "VENDEDOR QUINCE", "478", "", "400", "478", "485.36", "119.5%", "100%", "9.56"}));
        QCOMPARE(porCodigo.value(QStringLiteral("016")).mid(2, 6), QStringList({"500", "500", "1,000", "", "560", "56%"}));
        foto(&w, QStringLiteral("frmMov_ComisionesCon_vendedores"));

        // The export starts at column 1 with the headings.
        w.findChild<QAction*>(QStringLiteral("XLS"))->trigger();
        const auto hoja = platform::readXlsx(w.ultimoLibro());
        QCOMPARE(hoja.size(), v->filas());
        QCOMPARE(hoja.first().first(), QStringLiteral("IdVendedor"));
        QCOMPARE(hoja.first().last(), QStringLiteral("Comision"));
    }

    void rateWindowChecksBeforeSending_data()
    {
        QTest::addColumn<int>("mes");
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("tasa");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("no month") << -1 << "2024" << "7.8" << "Seleccione un mes";
        QTest::newRow("three digits") << 3 << "202" << "7.8" << QString::fromUtf8("Ingrese el año con 4 digitos");
        QTest::newRow("zero rate") << 3 << "2024" << "0.00" << "Ingrese una Tasa VALIDA";
        QTest::newRow("month recorded") << 2 << "2024" << "7.9" << "LA TASA DE ESE MES YA FUE REGISTRADA";
    }
    void rateWindowChecksBeforeSending()
    {
        QFETCH(int, mes);
        QFETCH(QString, ano);
        QFETCH(QString, tasa);
        QFETCH(QString, aviso);
        frmMov_ComisionesMetas w;
        w.findChild<QComboBox*>(QStringLiteral("Mes"))->setCurrentIndex(mes);
        w.findChild<QLineEdit*>(QStringLiteral("Ano"))->setText(ano);
        w.findChild<QLineEdit*>(QStringLiteral("Tasa"))->setText(tasa);
        const QString antes = sql(QStringLiteral("SELECT count(*) FROM ventascomisiones_tasas"));
        w.findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        QCOMPARE(messages.lastText(), aviso);
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM ventascomisiones_tasas")), antes);
    }

    // A recorded rate reloads the desk's months and gives the desk back.
    void rateRecordedReloadsTheDesk()
    {
        auto* desk = new frmMov_ComisionesCon;
        QPointer<frmMov_ComisionesCon> guard(desk);
        desk->show();
        anio(desk, QStringLiteral("2024"));
        QPointer<QWidget> w = abrir(desk, "CM", "frmMov_ComisionesMetas");
        QVERIFY(w);
        QVERIFY(!desk->isEnabled());
        w->findChild<QComboBox*>(QStringLiteral("Mes"))->setCurrentIndex(3);
        w->findChild<QLineEdit*>(QStringLiteral("Ano"))->setText(QStringLiteral("2024"));
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("Tasa")), QStringLiteral("7.8.5a"));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("Tasa"))->text(), QStringLiteral("7.85"));
        foto(w, QStringLiteral("frmMov_ComisionesMetas"));
        w->findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        QVERIFY(messages.boxes.isEmpty());
        QTRY_VERIFY(w.isNull());
        QTRY_VERIFY(desk->isEnabled());
        QCOMPARE(grilla(desk, "vsData")->filasDatos(), 2);
        QCOMPARE(grilla(desk, "vsData")->texto(2, 3), QStringLiteral("7.85000"));
        desk->close();
    }

    void importChecksBeforeAskingForTheFile_data()
    {
        QTest::addColumn<int>("mes");
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("no month") << -1 << "2024" << "GENERAL" << "Seleccione un mes";
        QTest::newRow("two digits") << 4 << "24" << "GENERAL" << QString::fromUtf8("Ingrese el año con 4 digitos");
        QTest::newRow("no table") << 4 << "2024" << "" << QString::fromUtf8("Seleccione una tabla de medición");
    }
    void importChecksBeforeAskingForTheFile()
    {
        QFETCH(int, mes);
        QFETCH(QString, ano);
        QFETCH(QString, tabla);
        QFETCH(QString, aviso);
        bool preguntado = false;
        print::report::setOpenDialog([&](const QString&) -> std::optional<QString> {
            preguntado = true;
            return std::nullopt;
        });
        frmMov_ComisionesCargaMetas w;
        w.findChild<QComboBox*>(QStringLiteral("Mes"))->setCurrentIndex(mes);
        w.findChild<QLineEdit*>(QStringLiteral("Ano"))->setText(ano);
        auto* t = w.findChild<QComboBox*>(QStringLiteral("Tabla"));
        t->setCurrentIndex(t->findText(tabla));
        w.findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        QCOMPARE(int(messages.boxes.size()), 1);
        QCOMPARE(messages.lastText(), aviso);
        QVERIFY(!preguntado);
    }

    // Rows 2-4 and 6 recorded and coloured 43; row 5 (an unknown seller) 3 with the server's reason in C.
    void importMarksEachRowInTheWorkbook()
    {
        const QString ruta = libroMetas(carpeta.path(), QStringLiteral("metas.xlsx"),
                                        {{"015", 1500}, {"016", 2000.5}, {"015", 1600}, {"099", 100}, {"016", 2100}});
        print::report::setOpenDialog([&](const QString& filtro) -> std::optional<QString> {
            return filtro == u"Excel Workbook (*.xlsx)" ? std::optional<QString>(ruta) : std::nullopt;
        });
        frmMov_ComisionesCon desk;
        desk.show();
        QPointer<QWidget> w = cargar(&desk, QStringLiteral("2024"));
        QTRY_VERIFY(w.isNull());
        QTRY_VERIFY(desk.isEnabled());
        QStringList textos;
        for (const auto& b : messages.boxes) textos << b.title + u':' + b.text;
        QCOMPARE(textos, QStringList({"Info:El archivo de Excel debe incluir los datos como la plantilla proporcionada.",
                                      "Info:Carga finalizada", "Info:Se detectaron errores en la carga, revise su plantilla"}));
        const auto hoja = platform::readXlsxSheet(ruta);
        QVERIFY(hoja);
        QList<int> colores;
        for (int f = 1; f <= 5; ++f) colores << hoja->cell(f, 0).fillIndex << hoja->cell(f, 1).fillIndex;
        QCOMPARE(colores, QList<int>({43, 43, 43, 43, 43, 43, 3, 3, 43, 43}));
        QCOMPARE(hoja->cell(4, 2).text, QStringLiteral("EL VENDEDOR NO EXISTE O ESTA INACTIVO"));
        QVERIFY(hoja->cell(3, 2).isEmpty());
        // The last row sent for a seller wins; the copy beside the file is the workbook as it was.
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(idvendedor || '=' || meta, ',' ORDER BY idvendedor) FROM vendedores_metas "
                                    "WHERE anio = 2024 AND mes = 5")),
                 QStringLiteral("015=1600.00,016=2100.00"));
        QVERIFY(QFile::exists(frmMov_ComisionesCargaMetas::Respaldo(ruta)));
        QCOMPARE(platform::readXlsxSheet(frmMov_ComisionesCargaMetas::Respaldo(ruta))->cell(1, 0).fillIndex, 0);
    }

    // A goal that is no number is refused in its row, not sent as 0.
    void goalThatIsNoNumberIsRefusedInItsRow()
    {
        sql(QStringLiteral("DELETE FROM vendedores_metas WHERE anio = 2025"));
        const QString ruta = libroMetas(carpeta.path(), QStringLiteral("texto.xlsx"), {{"015", QStringLiteral("mil")}, {"016", 300}});
        print::report::setOpenDialog([&](const QString&) -> std::optional<QString> { return ruta; });
        frmMov_ComisionesCon desk;
        QPointer<QWidget> w = cargar(&desk, QStringLiteral("2025"));
        QTRY_VERIFY(w.isNull());
        const auto hoja = platform::readXlsxSheet(ruta);
        QCOMPARE(hoja->cell(1, 0).fillIndex, 3);
        QCOMPARE(hoja->cell(1, 2).text, QStringLiteral("LA META NO ES UN NUMERO VALIDO"));
        QCOMPARE(hoja->cell(2, 0).fillIndex, 43);
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(idvendedor, ',') FROM vendedores_metas WHERE anio = 2025")), QStringLiteral("016"));
        QCOMPARE(messages.lastText(), QStringLiteral("Se detectaron errores en la carga, revise su plantilla"));
    }

    // An empty A2 sends nothing and only says it finished.
    void emptySecondRowSendsNothing()
    {
        const QString ruta = libroMetas(carpeta.path(), QStringLiteral("vacio.xlsx"), {});
        print::report::setOpenDialog([&](const QString&) -> std::optional<QString> { return ruta; });
        const QString antes = sql(QStringLiteral("SELECT count(*) FROM vendedores_metas"));
        frmMov_ComisionesCon desk;
        QPointer<QWidget> w = cargar(&desk, QStringLiteral("2024"));
        QTRY_VERIFY(w.isNull());
        QCOMPARE(messages.lastText(), QStringLiteral("Carga finalizada"));
        QCOMPARE(int(messages.boxes.size()), 2);
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM vendedores_metas")), antes);
    }

    // A damaged workbook is reported and left as it was; cancelling the dialog closes the window.
    void damagedFileOrCancelSendsNothing()
    {
        const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("roto.xlsx"));
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("PK\x03\x04 esto no es un libro");
        }
        const QByteArray antes = huella(ruta);
        const QString metas = sql(QStringLiteral("SELECT count(*) FROM vendedores_metas"));
        print::report::setOpenDialog([&](const QString&) -> std::optional<QString> { return ruta; });
        frmMov_ComisionesCon desk;
        QPointer<QWidget> w = cargar(&desk, QStringLiteral("2024"));
        QTRY_VERIFY(w.isNull());
        QCOMPARE(int(messages.boxes.size()), 2);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(huella(ruta), antes);
        QVERIFY(!QFile::exists(frmMov_ComisionesCargaMetas::Respaldo(ruta)));

        messages.clear();
        print::report::setOpenDialog([](const QString&) -> std::optional<QString> { return std::nullopt; });
        w = cargar(&desk, QStringLiteral("2024"));
        QTRY_VERIFY(w.isNull());
        QCOMPARE(int(messages.boxes.size()), 1);
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM vendedores_metas")), metas);
    }

    // The demo's template is what the import reads: a code and a goal from row 2 to the first empty A.
    void demoTemplateReadsAsTheImportExpects()
    {
        const auto hoja = platform::readXlsxSheet(QStringLiteral(MV_SOURCE_DIR "/database/demo/511_plantilla_metas.xlsx"));
        QVERIFY(hoja);
        QStringList leidas;
        int f = 1;
        for (auto r = frmMov_ComisionesCargaMetas::LeerFila(*hoja, f); !r.fin; r = frmMov_ComisionesCargaMetas::LeerFila(*hoja, ++f))
            leidas << r.vendedor + u'=' + r.meta.value_or(QStringLiteral("?"));
        QCOMPARE(leidas, QStringList({"001=22500", "002=25000", "003=27500", "004=30000", "005=32500"}));
    }

    // The goal tables show beside the import, which stays enabled (the customers subsystem builds them;
    // here its registry row stands in).
    void tablesShowBesideTheImport()
    {
        frmMov_ComisionesCargaMetas w;
        w.show();
        w.findChild<QToolButton*>(QStringLiteral("cVerTabla"))->click();
        QWidget* tablas = ventana("frmCat_VendedoresTablas");
        QVERIFY(tablas);
        QVERIFY(w.isEnabled());
        foto(&w, QStringLiteral("frmMov_ComisionesCargaMetas"));
        tablas->close();
    }
};

QTEST_MAIN(tst_frmMov_ComisionesCon)
#include "tst_frmMov_ComisionesCon.moc"
