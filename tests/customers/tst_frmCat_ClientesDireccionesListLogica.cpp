/*
 * Checks the two guards of the address list, PuedeModificar and Eliminar, with notices and
 * database calls recorded in memory: the row's type decides, P being refused with a notice and E
 * let through, for deletion after a question.
 */
#include "customers/frmcat_clientesdireccioneslist_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_ClientesDireccionesListLogica;
using testsupport::LlamadasMemoria;

// The address list keeps the principal address to the customer's record; a delivery address goes after
// a question, by its number.
class tst_frmCat_ClientesDireccionesListLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init() { mensajes.clear(); }

    void thePrincipalAddressIsNeitherChangedNorDeletedHere()
    {
        LlamadasMemoria db;
        FilaDireccion principal;
        principal.idDireccion = 1;
        principal.tipo = QStringLiteral("P");
        QVERIFY(!PuedeModificar(principal));
        QCOMPARE(mensajes.lastText(), QStringLiteral("La direccion principal solo le puede modificar en la ficha principal"));
        QVERIFY(!Eliminar(db, principal));
        QCOMPARE(mensajes.lastText(), QStringLiteral("No puede eliminar la direccion principal"));
        // One box for each refusal: the principal address is turned down without the question
        // being asked.
        QCOMPARE(mensajes.boxes.size(), 2);
        QVERIFY(db.enviadas().empty());

        FilaDireccion entrega = principal;
        entrega.idDireccion = 7;
        entrega.tipo = QStringLiteral("E");
        QVERIFY(PuedeModificar(entrega));
        // The No serves for one question. The second Eliminar finds no prepared answer, which the
        // recorder takes as a yes, so just that call reaches the database.
        mensajes.answer(ui::Answer::No);
        QVERIFY(!Eliminar(db, entrega));
        QVERIFY(db.enviadas().empty());
        QVERIFY(Eliminar(db, entrega));
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xopsetclientesdirecciones_04")});
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("IdDireccion")), QStringLiteral("7"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_ClientesDireccionesListLogica)
#include "tst_frmCat_ClientesDireccionesListLogica.moc"
