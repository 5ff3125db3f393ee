#include "base/globales.h"
#include "catalog/frmcat_listaspreciosaut.h"
#include "catalog/registro.h"
#include "shell/conexion.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace consultatest;

namespace {

using A = frmCat_ListasPreciosAut;

ui::Grilla* grilla(QWidget* w) { return w->findChild<ui::Grilla*>(QStringLiteral("vsData")); }

// click() runs the connected slots before it returns, so the answer to a question must already be
// queued when this is called.
void boton(QWidget* w, const char* nombre) { w->findChild<QPushButton*>(QLatin1String(nombre))->click(); }

// The grid row of an article code (first match).
int filaDe(QWidget* w, const QString& texto, int col = 4)
{
    // Grid rows count from 1, which leaves 0 free to mean that nothing matched.
    for (int f = 1; f <= grilla(w)->filasDatos(); ++f)
        if (grilla(w)->texto(f, col) == texto) return f;
    return 0;
}

// texto() counts rows and columns from 1 while item() counts from 0, hence both subtractions: row
// 1 is item row 0. Pass a row that was found, since 0 would ask for row -1.
QTableWidgetItem* marca(QWidget* w, int fila) { return grilla(w)->item(fila - 1, A::kColAutorizado - 1); }

QWidget* abierta(const QString& nombre)
{
    // Top-level widgets include hidden windows, so one that was closed but not yet destroyed must
    // not count as open.
    for (QWidget* v : QApplication::topLevelWidgets())
        if (v->objectName() == nombre && v->isVisible()) return v;
    return nullptr;
}

void foto(QWidget* w, const QString& nombre)
{
    // Pictures are written only when MV_SCREENSHOT_DIR is set.
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    w->grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

QString estado(const char* sku)
{
    // concat drops a null user, so a pending line reads P/ and one authorized by admin reads
    // A/admin. The query is fixed to list 1 and zone 0.
    return testsupport::sql(QStringLiteral("SELECT concat(estado, '/', idusuarioautoriza) FROM listas_precios_det"
                                           " WHERE idlistaprecios = 1 AND idpresentacion = %1 AND idzona = 0")
                                .arg(QLatin1String(sku)));
}

// The price 'L' offers customer 00004 for a presentation, cheapest first.
QString precioPara00004(int presentacion)
{
    // The answer is the list and price of the first row, for example 1/18.500000. A failed or
    // empty read gives a null text, which matches no expected pair.
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("L"))
                                  .integer(QStringLiteral("IDPRESENTACION"), presentacion)
                                  .text(QStringLiteral("IDCLIENTE"), QStringLiteral("00004")),
                              rs)
        || rs.eof())
        return {};
    return rs.text(QStringLiteral("IDLISTAPRECIOS")) + u'/' + rs.field(QStringLiteral("PRECIO")).toDecimal().texto();
}

}  // namespace

// Authorizing a special list's lines one by one or all at once, the customers it reaches, and the
// customers bound to it.
class tst_frmCat_ListasPreciosAut : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    QPointer<QWidget> abrir(const char* ventana, const char* lista = "1")
    {
        shell::ArgumentosVentana a;
        // Description and currency stay the same whatever id is given, so they say nothing about a
        // list other than 1.
        a.valores = {{QStringLiteral("IDListaPrecios"), QLatin1String(lista)},
                     {QStringLiteral("Descripcion"), QStringLiteral("LISTA ESPECIAL FERRETERIAS")},
                     {QStringLiteral("IdMoneda"), QStringLiteral("Q")}};
        QPointer<QWidget> w = shell::CrearVentana(QLatin1String(ventana), a);
        w->show();
        return w;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        catalog::Registrar();
        // A pending line under its cost, one whose presentation has no cost, and a second supervisor.
        testsupport::sql(QStringLiteral("INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, precio, estado) VALUES (1, 3001, 30, 'P')"));
        // A cost of zero gives no base for gain or margin; the ACEITE VEGETAL line shows an error
        // text in both columns because of it.
        testsupport::sql(QStringLiteral("UPDATE presentaciones SET costo = 0 WHERE idpresentacion = 2001"));
        // VX02 is the right that authorizing asks for. ventas1 is left without it and serves as
        // the refused user.
        testsupport::sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('ventas2', 'VX02')"));
    }
    void init()
    {
        // Tests switch users and leave boxes recorded, so both are reset before the next one
        // starts.
        messages.clear();
        testsupport::entrar(QStringLiteral("admin"));
    }
    void cleanup() { cerrarTodo(); }

    void theLinesShowTheirStateAndWhatIsUnderCost()
    {
        auto w = abrir("frmCat_ListasPreciosAut");
        QCOMPARE(grilla(w)->filasDatos(), 4);
        const int acido = filaDe(w, QStringLiteral("ACIDO SULFURICO"));
        QCOMPARE(marca(w, acido)->checkState(), Qt::Unchecked);
        // A gain of zero is already red: the price has to be above the cost, not merely reach it.
        QCOMPARE(grilla(w)->texto(acido, A::kColGanancia), QStringLiteral("0.00"));
        QCOMPARE(grilla(w)->texto(acido, A::kColMargen), QStringLiteral("0.00 %"));
        QCOMPARE(grilla(w)->colorTexto(acido, 4), QColor(255, 0, 0));
        const int aceite = filaDe(w, QStringLiteral("ACEITE VEGETAL"));
        QCOMPARE(grilla(w)->texto(aceite, A::kColGanancia), QStringLiteral("ERROR EN COSTO"));
        QCOMPARE(grilla(w)->texto(aceite, A::kColMargen), QStringLiteral("ERROR EN COSTO"));
        // An invalid colour means the cell has none of its own. With a cost of zero a price of
        // 18.50 still lies above it, so the line is not red although its gain cannot be worked
        // out.
        QVERIFY(!grilla(w)->colorTexto(aceite, 4).isValid());
        // This row is found by its price in column 8, so 13.75 must stay unique there.
        const int detergente = filaDe(w, QStringLiteral("13.75"), 8);
        QCOMPARE(marca(w, detergente)->checkState(), Qt::Checked);
        QCOMPARE(grilla(w)->texto(detergente, 12), QStringLiteral("31-dic-2027"));
        // Only the tick may be changed.
        QCOMPARE(grilla(w)->editTriggers(), QAbstractItemView::NoEditTriggers);
        foto(w, QStringLiteral("frmCat_ListasPreciosAut"));

        // The cost columns follow the user signed in when the window opens, so a second window is
        // needed to see them as ventas1 does.
        testsupport::entrar(QStringLiteral("ventas1"));
        auto otra = abrir("frmCat_ListasPreciosAut");
        for (int c : {A::kColCosto, A::kColGanancia, A::kColMargen}) {
            QVERIFY(grilla(otra)->columnaOculta(c));
            // Hiding the column is not enough: the cell must be empty too, or the cost would still
            // sit in the grid.
            QCOMPARE(grilla(otra)->texto(1, c), QString());
        }
    }

    // Tick and untick write at once; the price lookup offers the authorized price straight away.
    void aTickAuthorizesAndTheLookupOffersIt()
    {
        // Starting point: list 1 has a line for 2001, but it is pending, so the lookup answers
        // with list 0 at 20.
        QCOMPARE(precioPara00004(2001), QStringLiteral("0/20.000000"));
        auto w = abrir("frmCat_ListasPreciosAut");
        const int aceite = filaDe(w, QStringLiteral("ACEITE VEGETAL"));
        // Changing the check state stands for the user's click. The write is finished when the
        // call returns, so the next line reads the database without waiting.
        marca(w, aceite)->setCheckState(Qt::Checked);
        QCOMPARE(estado("2001"), QStringLiteral("A/admin"));
        QCOMPARE(precioPara00004(2001), QStringLiteral("1/18.500000"));
        marca(w, aceite)->setCheckState(Qt::Unchecked);
        // Taking the tick back also clears the user, not just the state.
        QCOMPARE(estado("2001"), QStringLiteral("P/"));
        QCOMPARE(precioPara00004(2001), QStringLiteral("0/20.000000"));
        QVERIFY(messages.boxes.isEmpty());
    }

    // Two supervisors on the same line: the second is told, and sees what is stored.
    void aLineIsAuthorizedOnceByOneUser()
    {
        testsupport::entrar(QStringLiteral("ventas2"));
        // This window must load while the line is still pending; the other window's tick then
        // makes its grid out of date.
        auto segunda = abrir("frmCat_ListasPreciosAut");
        testsupport::entrar(QStringLiteral("admin"));
        auto primera = abrir("frmCat_ListasPreciosAut");
        const int f1 = filaDe(primera, QStringLiteral("ACIDO SULFURICO"));
        marca(primera, f1)->setCheckState(Qt::Checked);
        // The session is shared by both windows, so ventas2 signs in again before ticking;
        // otherwise the tick would be made as admin.
        testsupport::entrar(QStringLiteral("ventas2"));
        const int f2 = filaDe(segunda, QStringLiteral("ACIDO SULFURICO"));
        QCOMPARE(marca(segunda, f2)->checkState(), Qt::Unchecked);
        marca(segunda, f2)->setCheckState(Qt::Checked);
        QCOMPARE(messages.lastText(), QStringLiteral("EL PRECIO YA ESTA AUTORIZADO"));
        QCOMPARE(estado("3001"), QStringLiteral("A/admin"));
        // The grid is corrected after the tick has been handled, so the check is retried while
        // events run. Row and item are looked up afresh on each try because a reload can replace
        // them.
        QTRY_COMPARE(marca(segunda, filaDe(segunda, QStringLiteral("ACIDO SULFURICO")))->checkState(), Qt::Checked);

        // Without the right a tick goes back to what is stored.
        testsupport::entrar(QStringLiteral("ventas1"));
        auto sin = abrir("frmCat_ListasPreciosAut");
        const int f3 = filaDe(sin, QStringLiteral("ACIDO SULFURICO"));
        // ventas1 may open the window and see the lines; the refusal comes when the tick is
        // changed.
        marca(sin, f3)->setCheckState(Qt::Unchecked);
        QVERIFY(messages.lastText().contains(QStringLiteral("[VX02]")));
        QCOMPARE(estado("3001"), QStringLiteral("A/admin"));
        QTRY_COMPARE(marca(sin, filaDe(sin, QStringLiteral("ACIDO SULFURICO")))->checkState(), Qt::Checked);
    }

    void theWholeListIsAuthorizedOnYes()
    {
        // Earlier tests left authorized lines behind. With the whole list pending again, the
        // counts below can only come from the button.
        testsupport::sql(QStringLiteral("UPDATE listas_precios_det SET estado = 'P', idusuarioautoriza = NULL WHERE idlistaprecios = 1"));
        auto w = abrir("frmCat_ListasPreciosAut");
        messages.answer(ui::Answer::No);
        boton(w, "cAutorizarTodo");
        QCOMPARE(messages.lastTitle(), QStringLiteral("Autorizar"));
        QCOMPARE(messages.lastText(), QStringLiteral("Desea autorizar toda la lista?"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM listas_precios_det WHERE idlistaprecios = 1 AND estado = 'A'")),
                 QStringLiteral("0"));
        messages.answer(ui::Answer::Yes);
        boton(w, "cAutorizarTodo");
        // DISTINCT folds equal pairs together, so a single A/admin proves that no line was missed;
        // one left pending would give A/admin,P/.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT string_agg(DISTINCT concat(estado, '/', idusuarioautoriza), ',') FROM listas_precios_det"
                                                 " WHERE idlistaprecios = 1")),
                 QStringLiteral("A/admin"));
        for (int f = 1; f <= grilla(w)->filasDatos(); ++f) QCOMPARE(marca(w, f)->checkState(), Qt::Checked);
    }

    void theCustomersReachedAreListedInOneBox()
    {
        auto w = abrir("frmCat_ListasPreciosAut");
        boton(w, "cClientes");
        QCOMPARE(messages.lastTitle(), QStringLiteral("Clientes del Listado"));
        QVERIFY2(messages.lastText().startsWith(QStringLiteral("00004 - ")), qPrintable(messages.lastText()));
        // No line break means that exactly one customer was listed.
        QVERIFY(!messages.lastText().contains(u'\n'));
        testsupport::sql(QStringLiteral("INSERT INTO listas_precios (idlistaprecios, sistema, descripcion, idmoneda) VALUES (8, 0, 'LISTA SIN CLIENTES', 'Q')"));
        auto vacia = abrir("frmCat_ListasPreciosAut", "8");
        boton(vacia, "cClientes");
        QCOMPARE(messages.lastTitle(), QStringLiteral("Clientes del Listado"));
        // A list that reaches nobody still shows its box. The previous box had text, so an empty
        // last text shows that a new one was recorded.
        QCOMPARE(messages.lastText(), QString());
    }

    void customersAreBoundThroughThePickerAndRemovedHere()
    {
        auto w = abrir("frmCat_ListasPreciosCli");
        auto* lv = w->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        QCOMPARE(lv->topLevelItemCount(), 1);
        QCOMPARE(lv->topLevelItem(0)->text(1), QStringLiteral("00004"));
        foto(w, QStringLiteral("frmCat_ListasPreciosCli"));

        boton(w, "cAgregar");
        // The picker opens as a window of its own and the customer window stays disabled until it
        // has closed and the pending events have run.
        QWidget* picker = abierta(QStringLiteral("frmCat_ListasPreciosCliNew"));
        QVERIFY(picker);
        QVERIFY(!w->isEnabled());
        picker->close();
        procesarCierre();
        QVERIFY(w->isEnabled());

        messages.answer(ui::Answer::No);
        boton(w, "cEliminar");
        QCOMPARE(messages.lastTitle(), QStringLiteral("ELIMINAR?"));
        QVERIFY(messages.lastText().startsWith(QStringLiteral("DESEA ELIMINAR AL CLIENTE >>")));
        QVERIFY(messages.lastText().endsWith(QStringLiteral("<< DE ESTA LISTA DE PRECIOS?")));
        QCOMPARE(lv->topLevelItemCount(), 1);
        messages.answer(ui::Answer::Yes);
        boton(w, "cEliminar");
        QCOMPARE(lv->topLevelItemCount(), 0);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM listas_precios_clientes WHERE idlistaprecios = 1")), QStringLiteral("0"));
        // Nothing left: nothing asked.
        messages.clear();
        // The recorder was just emptied, so an empty box list speaks for this click alone.
        boton(w, "cEliminar");
        QVERIFY(messages.boxes.isEmpty());
    }
};

// Widgets need a QApplication, which QTEST_MAIN creates. The moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_frmCat_ListasPreciosAut)
#include "tst_frmCat_ListasPreciosAut.moc"
