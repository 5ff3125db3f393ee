/*
 * Walks through the price region windows as a user would, against a test database with the regions
 * CAP, OCC and ORI. lista() opens the region list, detalle() goes on from there to a region's
 * families or series, and the pickers and forms are found among the open windows by object name.
 * The tests share the database, so those that change data put it back with direct SQL at their
 * end. A failed check leaves the test before that step, so later failures may only be its
 * consequences.
 */
#include "base/globales.h"
#include "catalog/frmcat_listasprecioszonas.h"
#include "catalog/frmcat_listasprecioszonas_logica.h"
#include "catalog/regiones_fixture.h"
#include "catalog/registro.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

using namespace consultatest;

namespace {

ui::Grilla* grilla(QWidget* w) { return w->findChild<ui::Grilla*>(QStringLiteral("vsData")); }

void boton(QWidget* w, const char* nombre) { w->findChild<QPushButton*>(QLatin1String(nombre))->click(); }

// Toolbar actions are found by object name, which is the same key that Toolbar1_ButtonClick takes.
QAction* accion(QWidget* w, const char* clave)
{
    return w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->findChild<QAction*>(QLatin1String(clave));
}

// Returns the box itself, or null when the window has none; the series picker test uses the null
// to show that it has no increment box.
QLineEdit* caja(QWidget* w, const char* nombre) { return w->findChild<QLineEdit*>(QLatin1String(nombre)); }

// A closed or hidden window gives null, which the tests read as "did not open".
QWidget* abierta(const QString& nombre)
{
    for (QWidget* v : QApplication::topLevelWidgets())
        if (v->objectName() == nombre && v->isVisible()) return v;
    return nullptr;
}

// The grid row whose column holds a text, or 0.
int filaDe(QWidget* w, const QString& texto, int col)
{
    // Data rows count from 1 in texto(), so 0 is free to mean "not found".
    for (int f = 1; f <= grilla(w)->filasDatos(); ++f)
        if (grilla(w)->texto(f, col) == texto) return f;
    return 0;
}

// A column of every data row.
QStringList columna(QWidget* w, int col)
{
    QStringList out;
    // Goes by grid order, so comparing the result with a list also checks how the rows are sorted.
    for (int f = 1; f <= grilla(w)->filasDatos(); ++f) out << grilla(w)->texto(f, col);
    return out;
}

// Takes a picture only when MV_SCREENSHOT_DIR is set, creating the folder if needed.
void foto(QWidget* w, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    w->grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

QString sql(const QString& s) { return testsupport::sql(s); }

// The cast is not checked at run time: w must really be the family list, as the window returned by
// detalle("F", ...) is. The same holds for ser() and the series list.
frmCat_ListasPreciosZonasFamiliasCon* fam(QWidget* w) { return static_cast<frmCat_ListasPreciosZonasFamiliasCon*>(w); }
frmCat_ListasPreciosZonasPedidosCon* ser(QWidget* w) { return static_cast<frmCat_ListasPreciosZonasPedidosCon*>(w); }

}  // namespace

// The price regions' six windows: the region list and form, and for one region its family increments
// and order series with their pickers.
class tst_frmCat_ListasPreciosZonas : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // The region list, shown, with the row of a region chosen.
    QPointer<QWidget> lista(const QString& region = QString())
    {
        QPointer<QWidget> w = shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosZonasCon"), shell::ArgumentosVentana{});
        w->show();
        // Column 2 holds the region's code. Without a region no row is chosen here.
        if (!region.isEmpty()) grilla(w)->seleccionar(filaDe(w, region, 2), 2);
        return w;
    }

    // The family or series list of a region, as the region list opens it.
    QPointer<QWidget> detalle(const char* clave, const QString& region)
    {
        auto l = lista(region);
        static_cast<frmCat_ListasPreciosZonasCon*>(l.data())->Toolbar1_ButtonClick(QLatin1String(clave));
        // The first letter decides which window to look for: "F" means the families and anything
        // else, such as "SE", the series. The result is null when the list did not open.
        return abierta(QLatin1String(*clave == 'F' ? "frmCat_ListasPreciosZonasFamiliasCon" : "frmCat_ListasPreciosZonasPedidosCon"));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        catalog::Registrar();
        regionestest::arreglar();
    }
    // Tests may end signed in as ventas1 or super1, so admin is restored before the next one.
    void init()
    {
        messages.clear();
        testsupport::entrar(QStringLiteral("admin"));
    }
    // Closes what a test left open, so abierta() cannot find a window from an earlier test.
    void cleanup() { cerrarTodo(); }

    // Every region but 0; the row-bound buttons open the family and series lists of the chosen one,
    // named after it, and do nothing without one; no button removes a region.
    void theRegionListOpensTheWindowsOfTheChosenRegion()
    {
        auto w = lista();
        QCOMPARE(w->windowTitle(), QStringLiteral("Regiones Geograficas para Precios"));
        QCOMPARE(columna(w, 2), (QStringList{"CAP", "OCC", "ORI"}));
        QCOMPARE(columna(w, 5), (QStringList{"I", "A", "A"}));
        QVERIFY(!accion(w, "E")->isEnabled());
        QCOMPARE(accion(w, "SE")->toolTip(), QStringLiteral("Series de Pedidos Afectas"));
        QCOMPARE(accion(w, "S")->toolTip(), QStringLiteral("Regresa a pantalla anterior"));
        foto(w, QStringLiteral("frmCat_ListasPreciosZonasCon"));

        // Takes the current row away, so that the buttons which need a region have none to work
        // on.
        grilla(w)->setCurrentCell(-1, -1);
        auto* l = static_cast<frmCat_ListasPreciosZonasCon*>(w.data());
        for (const char* k : {"M", "F", "SE"}) l->Toolbar1_ButtonClick(QLatin1String(k));
        // The list is disabled while a child window is open, so being enabled shows that none of
        // the three buttons opened one.
        QVERIFY(w->isEnabled());
        QVERIFY(!abierta(QStringLiteral("frmCat_ListasPreciosZonasData")));

        grilla(w)->seleccionar(filaDe(w, QStringLiteral("OCC"), 2), 2);
        // The lower-case key must work like "F".
        l->Toolbar1_ButtonClick(QStringLiteral("f"));
        QWidget* familias = abierta(QStringLiteral("frmCat_ListasPreciosZonasFamiliasCon"));
        QVERIFY(familias);
        QCOMPARE(familias->windowTitle(), QStringLiteral("Familias Region [OCCIDENTE]"));
        // The tag carries the id of the region, 2 for OCC, while the title shows its name.
        QCOMPARE(ui::tag(familias), QStringLiteral("2"));
        QVERIFY(!w->isEnabled());
        familias->close();
        procesarCierre();
        QVERIFY(w->isEnabled());
        l->Toolbar1_ButtonClick(QStringLiteral("SE"));
        QWidget* series = abierta(QStringLiteral("frmCat_ListasPreciosZonasPedidosCon"));
        QVERIFY(series);
        QCOMPARE(series->windowTitle(), QStringLiteral("Series Region [OCCIDENTE]"));
        QCOMPARE(columna(series, 2), QStringList{"PB"});
    }

    // The form's own checks (a 3-character code and a 5-character name pass) and the server's refusals
    // keep what was typed; a new region is inactive unless "Activa:" is ticked.
    void theRegionFormChecksAndSaves_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("activa");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("guardada");
        QTest::newRow("a code of 2") << "NO" << "NORTE" << true << "El codigo de la region debe ser mayor a 3 caracteres" << "CodigoZona" << "";
        QTest::newRow("a code of 3, inactive") << "NOR" << "NORTE" << false << "" << "" << "NOR/NORTE/I";
        QTest::newRow("a name of 4") << "PET" << "PETE" << true << "El nombre de la region debe ser mayor a 5 caracteres" << "NombreZona" << "";
        QTest::newRow("a name of 5, active") << "PET" << "PETEN" << true << "" << "" << "PET/PETEN/A";
        QTest::newRow("a code in use") << "OCC" << "OCCIDENTE DOS" << true << "YA EXISTE UNA REGION CON EL CODIGO OCC" << "" << "";
    }

    void theRegionFormChecksAndSaves()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nombre);
        QFETCH(bool, activa);
        QFETCH(QString, aviso);
        QFETCH(QString, foco);
        QFETCH(QString, guardada);
        auto l = lista();
        static_cast<frmCat_ListasPreciosZonasCon*>(l.data())->Toolbar1_ButtonClick(QStringLiteral("N"));
        QPointer<QWidget> f = abierta(QStringLiteral("frmCat_ListasPreciosZonasData"));
        QVERIFY(f);
        QCOMPARE(caja(f, "CodigoZona")->maxLength(), 5);
        QCOMPARE(caja(f, "CodigoZona")->text(), QString());
        QVERIFY(!f->findChild<QCheckBox*>(QStringLiteral("Estado"))->isChecked());
        caja(f, "CodigoZona")->setText(codigo);
        caja(f, "NombreZona")->setText(nombre);
        caja(f, "Descripcion")->setText(QStringLiteral("PRUEBA"));
        f->findChild<QCheckBox*>(QStringLiteral("Estado"))->setChecked(activa);
        // Counted before saving, so that a refusal can be shown to have added no row.
        const QString antes = sql(QStringLiteral("SELECT count(*) FROM zonas"));
        boton(f, "cGrabar");
        procesarCierre();
        // An empty aviso marks the rows that must save: no message, the form gone and the new
        // region stored.
        if (aviso.isEmpty()) {
            QVERIFY(messages.boxes.isEmpty());
            QVERIFY(!f);
            // The highest id is taken as the region just inserted.
            QCOMPARE(sql(QStringLiteral("SELECT concat_ws('/', codigozona, nombrezona, estado) FROM zonas WHERE idzona = "
                                        "(SELECT max(idzona) FROM zonas)")),
                     guardada);
            // The list behind reloaded.
            QVERIFY(filaDe(l, codigo, 2) > 0);
            // Removes the new region again, so later rows and tests find just the three they
            // expect.
            sql(QStringLiteral("DELETE FROM zonas WHERE codigozona = '%1'").arg(codigo));
            return;
        }
        QCOMPARE(messages.lastText(), aviso);
        QVERIFY(f);
        QCOMPARE(caja(f, "CodigoZona")->text(), codigo);
        QCOMPARE(caja(f, "NombreZona")->text(), nombre);
        // A failed check of the form moves the focus to the box at fault; for the server's refusal
        // the data names no box.
        if (!foco.isEmpty()) QCOMPARE(f->focusWidget()->objectName(), foco);
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM zonas")), antes);
    }

    // An existing region opens with what the server holds and who made it; a change reloads the list.
    void anExistingRegionIsReadAndChanged()
    {
        auto l = lista(QStringLiteral("ORI"));
        // Stands in for the user choosing the row, which opens the form on that region.
        emit grilla(l)->filaElegida(grilla(l)->filaActual());
        QPointer<QWidget> f = abierta(QStringLiteral("frmCat_ListasPreciosZonasData"));
        QVERIFY(f);
        QCOMPARE(caja(f, "CodigoZona")->text(), QStringLiteral("ORI"));
        QCOMPARE(caja(f, "NombreZona")->text(), QStringLiteral("ORIENTE"));
        QCOMPARE(caja(f, "Descripcion")->text(), QStringLiteral("ZACAPA Y CHIQUIMULA"));
        QVERIFY(f->findChild<QCheckBox*>(QStringLiteral("Estado"))->isChecked());
        QVERIFY(f->findChild<QLabel*>(QStringLiteral("lGenerado"))->text().startsWith(QStringLiteral("admin")));
        foto(f, QStringLiteral("frmCat_ListasPreciosZonasData"));
        caja(f, "NombreZona")->setText(QStringLiteral("ORIENTE Y NORORIENTE"));
        f->findChild<QCheckBox*>(QStringLiteral("Estado"))->setChecked(false);
        boton(f, "cGrabar");
        procesarCierre();
        QVERIFY(!f);
        QCOMPARE(grilla(l)->texto(filaDe(l, QStringLiteral("ORI"), 2), 3), QStringLiteral("ORIENTE Y NORORIENTE"));
        // The change must also record who made it, next to the new state.
        QCOMPARE(sql(QStringLiteral("SELECT concat_ws('/', estado, idusuariomodifica) FROM zonas WHERE idzona = 3")), QStringLiteral("I/admin"));
        // Puts the name and state back, since later tests open this region and compare its name in
        // window titles.
        sql(QStringLiteral("UPDATE zonas SET nombrezona = 'ORIENTE', estado = 'A' WHERE idzona = 3"));
    }

    // The box proposes the stored increment as a percentage; 0 or a cancel changes nothing; another
    // percentage is written and shown in place with who changed it.
    void anIncrementIsChangedThroughItsBox()
    {
        auto w = detalle("F", QStringLiteral("OCC"));
        QVERIFY(w);
        const int limpieza = filaDe(w, QStringLiteral("LIMPIEZA"), 3);
        QVERIFY(limpieza > 0);
        QCOMPARE(grilla(w)->texto(limpieza, frmCat_ListasPreciosZonasFamiliasCon::kColIncremento), QStringLiteral("5%"));
        foto(w, QStringLiteral("frmCat_ListasPreciosZonasFamiliasCon"));
        auto* f = fam(w);
        // The empty optional is a cancelled box. It must end exactly like a typed 0, with the same
        // warning and nothing written.
        for (const std::optional<QString>& respuesta : {std::optional<QString>(QStringLiteral("0")), std::optional<QString>()}) {
            messages.clear();
            messages.answerInput(respuesta);
            grilla(w)->seleccionar(limpieza, 2);
            f->Toolbar1_ButtonClick(QStringLiteral("M"));
            // Two boxes are expected, the question and then the warning; the first must propose
            // the stored 0.05 as "5".
            QCOMPARE(messages.boxes.size(), 2);
            QVERIFY(messages.boxes.first().isInput);
            QCOMPARE(messages.boxes.first().title, QStringLiteral("Incremento"));
            QCOMPARE(messages.boxes.first().prompt, QStringLiteral("Ingrese porcentaje de incremento"));
            QCOMPARE(messages.boxes.first().text, QStringLiteral("5"));
            QCOMPARE(messages.lastText(), QString::fromUtf8("Monto inválido"));
        }
        QCOMPARE(sql(QStringLiteral("SELECT incremento FROM zonas_familias WHERE idzona = 2 AND idfamilia = 1")), QStringLiteral("0.050000"));

        testsupport::entrar(QStringLiteral("super1"));
        // Gives super1 the right that the write asks for. ON CONFLICT DO NOTHING makes the insert
        // harmless if the user already has it.
        sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('super1', 'VC2') ON CONFLICT DO NOTHING"));
        messages.clear();
        messages.answerInput(QStringLiteral("7.5"));
        // The typed 7.5 is divided by 100 before it is stored, giving 0.075000. A single box means
        // that no warning followed.
        f->CambiarIncremento(limpieza);
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(grilla(w)->texto(limpieza, frmCat_ListasPreciosZonasFamiliasCon::kColIncremento), QStringLiteral("7.5%"));
        QCOMPARE(grilla(w)->texto(limpieza, frmCat_ListasPreciosZonasFamiliasCon::kColUsuario), QStringLiteral("super1"));
        // Only the presence of a date is checked, as its value depends on when the test runs.
        QVERIFY(!grilla(w)->texto(limpieza, frmCat_ListasPreciosZonasFamiliasCon::kColFecha).isEmpty());
        QCOMPARE(sql(QStringLiteral("SELECT concat_ws('/', incremento, idusuario) FROM zonas_familias WHERE idzona = 2 AND idfamilia = 1")),
                 QStringLiteral("0.075000/super1"));
        // Proposed again from what the row now holds.
        messages.clear();
        messages.answerInput(std::nullopt);
        f->CambiarIncremento(limpieza);
        QCOMPARE(messages.boxes.first().text, QStringLiteral("7.5"));
        // Restores 5 % and its user, because the next test expects to find that increment.
        sql(QStringLiteral("UPDATE zonas_familias SET incremento = 0.05, idusuario = 'admin' WHERE idzona = 2 AND idfamilia = 1"));
    }

    // A user without the catalog's right is told so and the row keeps its increment.
    void aRefusedIncrementLeavesTheRow()
    {
        auto w = detalle("F", QStringLiteral("OCC"));
        testsupport::entrar(QStringLiteral("ventas1"));
        const int limpieza = filaDe(w, QStringLiteral("LIMPIEZA"), 3);
        messages.answerInput(QStringLiteral("9"));
        fam(w)->CambiarIncremento(limpieza);
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VC2], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QCOMPARE(grilla(w)->texto(limpieza, frmCat_ListasPreciosZonasFamiliasCon::kColIncremento), QStringLiteral("5%"));
        QCOMPARE(sql(QStringLiteral("SELECT incremento FROM zonas_familias WHERE idzona = 2 AND idfamilia = 1")), QStringLiteral("0.050000"));
    }

    // The picker asks an increment before anything; with nothing ticked it writes nothing and closes;
    // the ticked families join the region with the typed percentage, and the list shows them on return.
    void theFamilyPickerAddsTheTickedFamilies()
    {
        auto w = detalle("F", QStringLiteral("ORI"));
        fam(w)->Toolbar1_ButtonClick(QStringLiteral("N"));
        QPointer<QWidget> p = abierta(QStringLiteral("frmCat_ListasPreciosZonasFamiliasAdd"));
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), w->windowTitle());
        QCOMPARE(ui::tag(p), QStringLiteral("3"));
        QVERIFY(!w->isEnabled());
        // Return with an empty search box lists the families, including the one the region already
        // has.
        QTest::keyClick(caja(p, "Consulta"), Qt::Key_Return);
        QCOMPARE(columna(p, 3), (QStringList{"LIMPIEZA", "ALIMENTOS", "QUIMICOS"}));
        // Only the tick may be changed.
        QVERIFY(grilla(p)->item(0, 0)->flags().testFlag(Qt::ItemIsUserCheckable));
        QCOMPARE(grilla(p)->editTriggers(), QAbstractItemView::NoEditTriggers);

        boton(p, "cMarcar");
        // item() counts data rows from 0, unlike texto(), which starts at 1.
        for (int r = 0; r < 3; ++r) QCOMPARE(grilla(p)->item(r, 0)->checkState(), Qt::Checked);
        boton(p, "cDesmarcar");
        for (int r = 0; r < 3; ++r) QCOMPARE(grilla(p)->item(r, 0)->checkState(), Qt::Unchecked);
        // Rows 0 and 2 are LIMPIEZA and QUIMICOS; ALIMENTOS in between stays unticked on purpose.
        grilla(p)->item(0, 0)->setCheckState(Qt::Checked);
        grilla(p)->item(2, 0)->setCheckState(Qt::Checked);
        // An empty text and any spelling of zero are refused even with families ticked, and the
        // picker stays open for a correction.
        for (const char* cero : {"", "0", "0.00"}) {
            messages.clear();
            caja(p, "Incremento")->setText(QLatin1String(cero));
            boton(p, "cAgregar");
            QCOMPARE(messages.lastText(), QStringLiteral("Debe indicar el porcentaje de incremento"));
            QVERIFY(p);
        }
        caja(p, "Incremento")->setText(QStringLiteral("4"));
        foto(p, QStringLiteral("frmCat_ListasPreciosZonasFamiliasAdd"));
        boton(p, "cAgregar");
        procesarCierre();
        QVERIFY(!p);
        QVERIFY(w->isEnabled());
        // The typed 4 is stored as 0.04 for the two ticked families, while family 2 keeps its
        // 0.08, so an unticked family is left alone.
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(concat(idfamilia, '=', incremento), ',' ORDER BY idfamilia) FROM zonas_familias WHERE idzona = 3")),
                 QStringLiteral("1=0.040000,2=0.080000,3=0.040000"));
        // Reloads the list explicitly before its increments are compared with the table.
        fam(w)->GetData();
        QCOMPARE(columna(w, 4), (QStringList{"4%", "8%", "4%"}));

        // Nothing ticked: nothing written, the picker closes.
        fam(w)->Toolbar1_ButtonClick(QStringLiteral("N"));
        p = abierta(QStringLiteral("frmCat_ListasPreciosZonasFamiliasAdd"));
        QTest::keyClick(caja(p, "Consulta"), Qt::Key_Return);
        caja(p, "Incremento")->setText(QStringLiteral("6"));
        // The 6 % is a valid increment not used elsewhere in this region, so any row holding 0.06
        // afterwards would come from this click.
        boton(p, "cAgregar");
        procesarCierre();
        QVERIFY(!p);
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM zonas_familias WHERE idzona = 3 AND incremento = 0.06")), QStringLiteral("0"));

        // Removing asks first; No keeps the family.
        const int quimicos = filaDe(w, QStringLiteral("QUIMICOS"), 3);
        // The same row number serves both rounds because No must leave the grid as it was; after
        // Yes the family has to be gone.
        for (ui::Answer a : {ui::Answer::No, ui::Answer::Yes}) {
            messages.clear();
            messages.answer(a);
            grilla(w)->seleccionar(quimicos, 2);
            fam(w)->Toolbar1_ButtonClick(QStringLiteral("E"));
            QCOMPARE(messages.lastTitle(), QStringLiteral("Eliminar?"));
            QCOMPARE(messages.lastText(), QStringLiteral("Desea eliminar la familia seleccionada"));
        }
        QCOMPARE(columna(w, 3), (QStringList{"LIMPIEZA", "ALIMENTOS"}));
        // Keeps only the family that the region had at the start.
        sql(QStringLiteral("DELETE FROM zonas_familias WHERE idzona = 3 AND idfamilia <> 2"));
    }

    // A series of another region moves: after "Agregar" that region's list no longer shows it. The
    // picker always warns first.
    void aSeriesOfAnotherRegionMoves()
    {
        auto w = detalle("SE", QStringLiteral("ORI"));
        QVERIFY(w);
        QCOMPARE(columna(w, 2), QStringList{"BO"});
        foto(w, QStringLiteral("frmCat_ListasPreciosZonasPedidosCon"));
        ser(w)->Toolbar1_ButtonClick(QStringLiteral("N"));
        QPointer<QWidget> p = abierta(QStringLiteral("frmCat_ListasPreciosZonasPedidosAdd"));
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Series Region [ORIENTE]"));
        QVERIFY(!caja(p, "Incremento"));
        // Searching for the other region's name brings up the series assigned to it.
        caja(p, "Consulta")->setText(QStringLiteral("OCCIDENTE"));
        QTest::keyClick(caja(p, "Consulta"), Qt::Key_Return);
        QCOMPARE(columna(p, 2), QStringList{"PB"});
        QCOMPARE(columna(p, 4), QStringList{"VTA"});
        grilla(p)->item(0, 0)->setCheckState(Qt::Checked);
        foto(p, QStringLiteral("frmCat_ListasPreciosZonasPedidosAdd"));
        boton(p, "cAgregar");
        procesarCierre();
        QVERIFY(!p);
        // The notice is the sole message of the whole step: adding the series asks nothing and
        // reports nothing more.
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Series Pedidos"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Information);
        QCOMPARE(messages.lastText(), frmCat_ListasPreciosZonasLogica::kAvisoSeries());
        // Triggers the refresh that the list does when it is used again, so that the moved series
        // appears.
        ser(w)->reactivar();
        QCOMPARE(columna(w, 2), (QStringList{"BO", "PB"}));
        // Closes the open windows first, so that detalle() finds the list of OCC and not the one
        // still showing ORI.
        cerrarTodo();
        auto occidente = detalle("SE", QStringLiteral("OCC"));
        QCOMPARE(grilla(occidente)->filasDatos(), 0);
        cerrarTodo();

        // Removed on Yes.
        w = detalle("SE", QStringLiteral("ORI"));
        grilla(w)->seleccionar(filaDe(w, QStringLiteral("PB"), 2), 2);
        messages.clear();
        messages.answer(ui::Answer::Yes);
        ser(w)->Toolbar1_ButtonClick(QStringLiteral("E"));
        QCOMPARE(messages.lastText(), QStringLiteral("Desea eliminar la serie seleccionada"));
        QCOMPARE(columna(w, 2), QStringList{"BO"});
        // Removing PB from ORI does not send it back to OCC, so the assignment is inserted again.
        sql(QStringLiteral("INSERT INTO zonas_series (idzona, serie) VALUES (2, 'PB')"));
    }

    // The text proposed in the box keeps the full precision, so accepting it loses nothing, while
    // the grid rounds to two decimals: 0.123456 gives "12.3456" and "12.35%". Trailing zeros are
    // dropped in both.
    void theIncrementTexts_data()
    {
        QTest::addColumn<QString>("fraccion");
        QTest::addColumn<QString>("propuesto");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("5 %") << "0.050000" << "5" << "5%";
        QTest::newRow("7.5 %") << "0.075000" << "7.5" << "7.5%";
        QTest::newRow("a fraction of a hundredth") << "0.123456" << "12.3456" << "12.35%";
        QTest::newRow("over 100 %") << "1.250000" << "125" << "125%";
    }

    void theIncrementTexts()
    {
        QFETCH(QString, fraccion);
        QFETCH(QString, propuesto);
        QFETCH(QString, mostrado);
        const base::Decimal f = *base::Decimal::leer(fraccion);
        QCOMPARE(frmCat_ListasPreciosZonasLogica::Propuesto(f), propuesto);
        QCOMPARE(frmCat_ListasPreciosZonasLogica::TextoIncremento(f), mostrado);
    }
};

// Provides the main function with the application object that widgets need. The .moc included
// after it holds the generated code for a Q_OBJECT class declared in a .cpp.
QTEST_MAIN(tst_frmCat_ListasPreciosZonas)
#include "tst_frmCat_ListasPreciosZonas.moc"
