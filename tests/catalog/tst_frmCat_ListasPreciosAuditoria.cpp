/*
 * Exercises the price audit from its parameters up to its window. Families chosen in a picker are
 * kept as comma-joined codes on a button, the filter is refused while there are none, and the
 * result fills a grid that can be exported. The opener of files is replaced by one that only
 * records paths, so an export launches no other program. The database is built once, and a cost
 * changed by one test remains for those after it.
 */
#include "catalog/frmcat_listaspreciosauditoria.h"
#include "catalog/registro.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "support/ventanas.h"
#include "ui/grilla.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace consultatest;
using namespace frmCat_ListasPreciosAuditoriaLogica;

namespace {

// Answers the parameter's text as it is sent. The marker for a missing name keeps it apart from a
// parameter sent empty.
QString valor(const db::Statement& s, const QString& nombre)
{
    for (const auto& p : s.params())
        if (p.name == nombre) return QString::fromUtf8(p.value.wire());
    return QStringLiteral("<none>");
}

// Only visible windows count, so a picker already closed is not taken for the new one.
QWidget* abierta(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

// The price audit: its options, the families it sends, its refusal and its export.
class tst_frmCat_ListasPreciosAuditoria : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Paths handed to the replaced opener, in order of opening.
    QStringList abiertos;

    // Opens the picker from the audit, ticks the families whose code is in `codigos`, and adds them.
    static void elegirFamilias(frmCat_ListasPreciosAuditoria* w, const QStringList& codigos)
    {
        // The picker does not block, so the test can go on to find it and work it while the audit
        // is disabled.
        w->SeleccionarFamilias();
        auto* picker = qobject_cast<frmCat_ListasPreciosAuditoriaFamilias*>(abierta(QStringLiteral("frmCat_ListasPreciosAuditoriaFamilias")));
        QVERIFY(picker);
        QVERIFY(!w->isEnabled());
        // The families must be loaded before they can be ticked.
        picker->Buscar();
        auto* g = picker->findChild<QTableView*>(QStringLiteral("vsData"));
        // Column 1 holds the code and column 0 the tick. With no codes nothing is ticked, yet the
        // choice is still handed over.
        for (int r = 0; r < testsupport::filas(g); ++r)
            if (codigos.contains(testsupport::celda(g, r, 1))) testsupport::marcar(g, r, 0, true);
        picker->Agregar();
        // The audit is enabled again only once the picker's closing has been processed.
        procesarCierre();
        QVERIFY(w->isEnabled());
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        catalog::Registrar();
        platform::FijarAbridor([this](const QString& archivo) {
            abiertos << archivo;
            return true;
        });
    }
    void init() { messages.clear(); }
    void cleanup()
    {
        cerrarTodo();
        procesarCierre();
    }

    void opcionesQueSeEnvian()
    {
        Filtros f;
        f.familias = QStringLiteral("1,3");
        const auto s = Sentencia(f);
        // Of the three flags only the chosen option's is S; by default that is the margin.
        QCOMPARE(valor(s, QStringLiteral("AbajoMargen")) + valor(s, QStringLiteral("AbajoCosto")) + valor(s, QStringLiteral("AbajoEspecifico")),
                 QStringLiteral("SNN"));
        // The specific percentage goes as 0 unless its own option is chosen.
        QCOMPARE(valor(s, QStringLiteral("Especifico")), QStringLiteral("0"));
        f.opcion = Opcion::Especifico;
        f.especifico = QStringLiteral("25");
        QCOMPARE(valor(Sentencia(f), QStringLiteral("Especifico")), QStringLiteral("25"));

        frmCat_ListasPreciosAuditoria w;
        w.show();
        auto* caja = w.findChild<QLineEdit*>(QStringLiteral("Especifico"));
        QVERIFY(w.findChild<QRadioButton*>(QStringLiteral("opAbajoMinimo"))->isChecked());
        // The letter and the point are dropped, leaving 2, and typing in the box also selects its
        // option.
        QTest::keyClicks(caja, QStringLiteral("a.2"));
        QCOMPARE(caja->text(), QStringLiteral("2"));
        QVERIFY(w.findChild<QRadioButton*>(QStringLiteral("opEspecifico"))->isChecked());
    }

    void familiasUnidasPorComaYSinFamiliasSeNiega()
    {
        auto* w = new frmCat_ListasPreciosAuditoria;
        w->show();
        w->AplicarFiltro();
        QCOMPARE(messages.lastText(), QStringLiteral("Debe seleccionar al menos una familia'"));

        elegirFamilias(w, {QStringLiteral("1"), QStringLiteral("3")});
        // The button's tag is where the window keeps the chosen codes.
        QCOMPARE(ui::tag(w->findChild<QPushButton*>(QStringLiteral("cFamilias"))), QStringLiteral("1,3"));
        messages.clear();
        // Below cost: A003's litre costs 30 without VAT and sells at 45 with it; a cost of 45 puts it under.
        testsupport::sql(QStringLiteral("UPDATE presentaciones SET costo = 45 WHERE idpresentacion = 3001"));
        w->findChild<QRadioButton*>(QStringLiteral("opAbajoCosto"))->setChecked(true);
        w->AplicarFiltro();
        QVERIFY(messages.boxes.isEmpty());
        auto* g = w->findChild<ui::Grilla*>(QStringLiteral("vsData"));
        QStringList skus;
        for (int f = 1; f <= g->filasDatos(); ++f) skus << g->texto(f, 1);
        QCOMPARE(skus, QStringList{QStringLiteral("3001")});
        // Column 8 is the margin that follows the price, shown as a percentage.
        QVERIFY(g->texto(1, 8).endsWith(QLatin1Char('%')));

        // Nothing ticked clears the choice.
        elegirFamilias(w, {});
        w->AplicarFiltro();
        QCOMPARE(messages.lastText(), QStringLiteral("Debe seleccionar al menos una familia'"));
        // A refused filter leaves the earlier result in the grid.
        QCOMPARE(g->filasDatos(), 1);
    }

    // No filter was applied, so the book has its heading row alone, and it is still passed to the
    // opener.
    void exportarVacioSoloEncabezados()
    {
        frmCat_ListasPreciosAuditoria w;
        w.show();
        w.Exportar();
        QCOMPARE(abiertos.last(), w.ultimoLibro());
        const auto hoja = platform::readXlsx(w.ultimoLibro());
        QCOMPARE(hoja.size(), 1);
        QCOMPARE(hoja[0], (QStringList{"SKU", "Codigo", "Descripcion", "Presentacion", "Proveedor", "Costo", "Precio", "Margen", "Minimo",
                                       "Margen"}));
    }
};

// Supplies the QApplication for the windows; the moc include serves the class declared above.
QTEST_MAIN(tst_frmCat_ListasPreciosAuditoria)
#include "tst_frmCat_ListasPreciosAuditoria.moc"
