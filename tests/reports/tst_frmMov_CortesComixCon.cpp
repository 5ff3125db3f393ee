#include "base/globales.h"
#include "print/report/output.h"
#include "reports/arrep_comisiones2024.h"
#include "reports/arrep_cortecomisiones.h"
#include "reports/arrep_descuentoscomisiones.h"
#include "reports/comisiones.h"
#include "reports/frmmov_cortescomixcon.h"
#include "reports/registro.h"
#include "shell/conexion.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/cajafecha.h"
#include "ui/grilla.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

using namespace print::report;
namespace C = reports::comisiones;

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

int cortar(const QString& vendedor, const QString& moneda = QStringLiteral("Q    "))
{
    db::RecordSet rs;
    if (!Funciones::Consultar(C::efectuarCorte(QStringLiteral("2024-03-15"), vendedor, Sesion::gIdUsuario, moneda), rs) || rs.eof())
        return 0;
    return int(rs.field(QStringLiteral("CORTE")).toInt());
}

}  // namespace

// The list of cuts: its filter's checks, the rows it lists, and what its buttons do with the selected
// cut under each scheme.
class tst_frmMov_CortesComixCon : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    int corte015 = 0, corte016 = 0;

    static ui::Grilla* grilla(QWidget& w) { return w.findChild<ui::Grilla*>(QStringLiteral("vsData")); }
    static void pulsar(QWidget& w, const char* boton) { w.findChild<QPushButton*>(QLatin1String(boton))->click(); }
    static void filtrar(QWidget& w, const QString& inicial, const QString& final_, const QString& vendedor = {})
    {
        w.findChild<ui::CajaFecha*>(QStringLiteral("fInicial"))->setText(inicial);
        w.findChild<ui::CajaFecha*>(QStringLiteral("fFinal"))->setText(final_);
        w.findChild<QLineEdit*>(QStringLiteral("IdVendedor"))->setText(vendedor);
        pulsar(w, "cFiltro");
    }
    static QString hoy() { return QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")); }
    static QStringList numeros(QWidget& w)
    {
        QStringList n;
        for (int f = 1; f < grilla(w)->filas(); ++f) n << grilla(w)->texto(f, 1);
        return n;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        cargarFixture();
        Sesion::gNomCorp = QStringLiteral("DISTRIBUIDORA DE PRUEBA, S.A.");
        reports::Registrar();
        corte015 = cortar(QStringLiteral("015"));
        corte016 = cortar(QStringLiteral("016"));
        QVERIFY(corte015 > 0 && corte016 > 0);
    }

    void init() { messages.clear(); }
    void cleanup()
    {
        Instance<arRep_CorteComisiones>()->close();
        Instance<arRep_Comisiones2024>()->close();
        Instance<arRep_DescuentosComisiones>()->close();
        sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'Comisiones2024'"));
    }

    void filterChecksItsDates_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final_");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("no start") << "__-__-____" << "31-12-2024" << QString::fromUtf8("Ingrese una fecha inicial Válida");
        QTest::newRow("no end") << "01-01-2024" << "31-02-2024" << QString::fromUtf8("Ingrese una fecha final Válida");
        QTest::newRow("end first") << "02-01-2024" << "01-01-2024" << QStringLiteral("La fecha Final debe ser Mayor o Igual a la Inicial");
    }
    void filterChecksItsDates()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, final_);
        QFETCH(QString, aviso);
        frmMov_CortesComixCon w;
        filtrar(w, inicial, final_);
        QCOMPARE(int(messages.boxes.size()), 1);
        QCOMPARE(messages.lastText(), aviso);
        QCOMPARE(grilla(w)->filasDatos(), 0);
    }

    void listsTheCutsOfTheFilter()
    {
        frmMov_CortesComixCon w;
        w.show();
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("Tipo"))->currentText(), QStringLiteral("Ventas"));
        QStringList titulos;
        for (int c = 1; c < grilla(w)->columnas(); ++c) titulos << grilla(w)->texto(0, c);
        QCOMPARE(titulos, QStringList({"Numero", "Fecha", "Corte Al", "Codigo", "Vendedor", "Usuario", "Moneda", "Tipo"}));
        QVERIFY(grilla(w)->columnaOculta(8));

        filtrar(w, hoy(), hoy());
        QCOMPARE(numeros(w), QStringList({QString::number(corte015), QString::number(corte016)}));
        QCOMPARE(grilla(w)->texto(1, 3), QStringLiteral("15-Mar-2024"));
        QCOMPARE(grilla(w)->texto(1, 4) + u'|' + grilla(w)->texto(1, 5) + u'|' + grilla(w)->texto(1, 6) + u'|' + grilla(w)->texto(1, 7),
                 QStringLiteral("015|VENDEDOR QUINCE|admin|Q"));
        filtrar(w, hoy(), hoy(), QStringLiteral("016"));
        QCOMPARE(numeros(w), QStringList({QString::number(corte016)}));
        // Discount cuts are another list.
        w.findChild<QComboBox*>(QStringLiteral("Tipo"))->setCurrentIndex(1);
        filtrar(w, hoy(), hoy());
        QCOMPARE(grilla(w)->filasDatos(), 0);
        const QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        w.findChild<QComboBox*>(QStringLiteral("Tipo"))->setCurrentIndex(0);
        filtrar(w, hoy(), hoy());
        if (!dir.isEmpty()) w.grab().save(QDir(dir).filePath(QStringLiteral("frmMov_CortesComixCon.png")));
    }

    // The seller look-up (kind 15) hands the code and the name back into the filter.
    void sellerComesFromTheLookUp()
    {
        frmMov_CortesComixCon w;
        w.show();
        QTest::mouseDClick(w.findChild<QLineEdit*>(QStringLiteral("IdVendedor")), Qt::LeftButton);
        QWidget* consulta = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == u"zConsultas2" && t->isVisible()) consulta = t;
        QVERIFY(consulta);
        QVERIFY(!w.isEnabled());
        consultatest::buscar(consulta, QStringLiteral("QUINCE"));
        auto* lista = consulta->findChild<QTableWidget*>(QStringLiteral("vsData"));
        QVERIFY(lista && lista->rowCount() >= 1);
        lista->setCurrentCell(0, 1);
        consultatest::tecla(lista, Qt::Key_Return);
        consultatest::procesarCierre();
        QVERIFY(w.isEnabled());
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("IdVendedor"))->text(), QStringLiteral("015"));
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("Vendedor"))->text(), QStringLiteral("VENDEDOR QUINCE"));
    }

    // "Nuevo" opens the cut window over the list, which comes back when the cut window closes.
    void newOpensTheCutWindowOverTheList()
    {
        frmMov_CortesComixCon w;
        w.show();
        pulsar(w, "cNuevo");
        QWidget* corte = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == u"frmRep_CorteComisiones" && t->isVisible()) corte = t;
        QVERIFY(corte);
        QVERIFY(!w.isEnabled());
        corte->close();
        consultatest::procesarCierre();
        QVERIFY(w.isEnabled());
    }

    // With no row, the three buttons do nothing at all.
    void buttonsDoNothingOnAnEmptyList()
    {
        frmMov_CortesComixCon w;
        for (const char* b : {"cImprimir", "cEliminar", "cDescuentos"}) pulsar(w, b);
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(!Instance<arRep_CorteComisiones>()->preview());
        QVERIFY(!Instance<arRep_DescuentosComisiones>()->preview());
    }

    // The classic reprint takes the header lines from the row; a discounts row prints nothing.
    void printReprintsTheSelectedCut()
    {
        frmMov_CortesComixCon w;
        filtrar(w, hoy(), hoy(), QStringLiteral("015"));
        pulsar(w, "cImprimir");
        auto r = Instance<arRep_CorteComisiones>();
        QVERIFY(r->preview());
        QCOMPARE(r->control(QStringLiteral("lFechaCorte")).caption, QStringLiteral("FECHA CORTE: 15-Mar-2024"));
        QCOMPARE(r->control(QStringLiteral("lVendedor")).caption, QStringLiteral("VENDEDOR: 015 - VENDEDOR QUINCE"));
        QCOMPARE(r->pages().pages.size(), size_t(1));
        r->close();

        grilla(w)->setTexto(1, 8, QStringLiteral("D"));
        pulsar(w, "cImprimir");
        QVERIFY(!Instance<arRep_CorteComisiones>()->preview());

        // Under the 2024 scheme every row prints with its layout (a classic cut reads as empty there).
        sql(QStringLiteral("INSERT INTO parametros VALUES ('Comisiones2024', 'S')"));
        pulsar(w, "cImprimir");
        QVERIFY(Instance<arRep_Comisiones2024>()->preview());
        QVERIFY(!Instance<arRep_CorteComisiones>()->preview());
    }

    void discountsOfTheSelectedCut()
    {
        frmMov_CortesComixCon w;
        filtrar(w, hoy(), hoy(), QStringLiteral("016"));
        pulsar(w, "cDescuentos");
        QCOMPARE(messages.lastText(), QStringLiteral("NO HAY DESCUENTOS PARA ESTE CORTE"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("CORTE COMISIONES"));
        filtrar(w, hoy(), hoy(), QStringLiteral("015"));
        messages.clear();
        pulsar(w, "cDescuentos");
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(Instance<arRep_DescuentosComisiones>()->preview());
    }

    // "No" keeps the cut; "Yes" deletes it, the list reloads without it and its invoices can be cut again.
    void deleteAsksAndReloads()
    {
        frmMov_CortesComixCon w;
        filtrar(w, hoy(), hoy());
        QCOMPARE(grilla(w)->filasDatos(), 2);
        grilla(w)->seleccionar(2);
        messages.answer(ui::Answer::No);
        pulsar(w, "cEliminar");
        QCOMPARE(messages.lastText(), QStringLiteral("Desea eliminar el corte seleccionado?"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Eliminar?"));
        QCOMPARE(messages.boxes.last().buttons, ui::Buttons::YesNo);
        QCOMPARE(grilla(w)->filasDatos(), 2);

        messages.clear();
        messages.answer(ui::Answer::Yes);
        pulsar(w, "cEliminar");
        QCOMPARE(int(messages.boxes.size()), 1);
        QCOMPARE(numeros(w), QStringList({QString::number(corte015)}));
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM comisiones_bitacora WHERE idcorte = %1").arg(corte016)), QStringLiteral("1"));
        QVERIFY(cortar(QStringLiteral("016")) > 0);
    }

    // A user without the desk's right is told so by the server; the cut stays listed.
    void refusedDeleteShowsTheServersReason()
    {
        sql(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu IN ('VM16', 'VR2')"));
        testsupport::entrar(QStringLiteral("ventas1"));
        frmMov_CortesComixCon w;
        filtrar(w, hoy(), hoy(), QStringLiteral("015"));
        messages.answer(ui::Answer::Yes);
        pulsar(w, "cEliminar");
        QCOMPARE(messages.lastText(), QStringLiteral("NO TIENE PERMISO PARA ELIMINAR CORTES DE COMISIONES"));
        QCOMPARE(numeros(w), QStringList({QString::number(corte015)}));
        testsupport::entrar(QStringLiteral("admin"));
    }
};

QTEST_MAIN(tst_frmMov_CortesComixCon)
#include "tst_frmMov_CortesComixCon.moc"
