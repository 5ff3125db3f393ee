/*
 * Keeps a code behind each combo row by giving the combo a two-column model: text in column 0,
 * code in column 1. The filling functions get that model through modeloDe(), and the reading ones
 * go through CodigoCombo(). The article search combo is built on these and keeps its last choice
 * in an ini section per user.
 */
#include "ui/combos.h"

#include "base/ini.h"
#include "base/globales.h"

#include <QComboBox>
#include <QStandardItemModel>

namespace Funciones {

namespace {

QStandardItemModel* modeloDe(QComboBox* combo)
{
    auto* modelo = qobject_cast<QStandardItemModel*>(combo->model());
    // A new QComboBox starts with a one-column model, so the first call replaces it. A model the
    // combo does not own is replaced too, so clearing rows never empties a list shared with
    // something else.
    if (!modelo || modelo->columnCount() < 2 || modelo->parent() != combo) {
        modelo = new QStandardItemModel(0, 2, combo);
        combo->setModel(modelo);
    }
    combo->setModelColumn(0);
    return modelo;
}

QString seccionBusqueda()
{
    return Sesion::gIdUsuario + QStringLiteral("-BC");
}

}  // namespace

void PrepararCombo(QComboBox* combo)
{
    if (!combo)
        return;
    QStandardItemModel* modelo = modeloDe(combo);
    modelo->removeRows(0, modelo->rowCount());
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->clearEditText();
    combo->setProperty("Tag", QString());
}

void AgregarFilaCombo(QComboBox* combo, const QString& texto, const QString& codigo)
{
    if (!combo)
        return;
    QStandardItemModel* modelo = modeloDe(combo);
    // Qt selects the first row inserted into an empty combo, moving the index from -1 to 0; the
    // value taken here lets it be put back.
    const int indiceAntes = combo->currentIndex();
    modelo->appendRow({new QStandardItem(texto), new QStandardItem(codigo)});
    // Adding a row never chooses one: the combo stays empty until the user or the window picks.
    if (combo->currentIndex() != indiceAntes)
        combo->setCurrentIndex(indiceAntes);
}

QString CodigoCombo(const QComboBox* combo, int fila)
{
    if (!combo)
        return QString();
    if (fila < 0)
        fila = combo->currentIndex();
    const QAbstractItemModel* modelo = combo->model();
    if (fila < 0 || fila >= modelo->rowCount())
        return QString();
    // A combo with a one-column model has its code read from the item's user data instead.
    if (modelo->columnCount() < 2)
        return combo->itemData(fila).toString();
    return modelo->index(fila, 1).data().toString();
}

bool SeleccionarCodigoCombo(QComboBox* combo, const QString& codigo)
{
    if (!combo)
        return false;
    for (int i = 0; i < combo->count(); ++i) {
        // The match is exact, including case and blanks.
        if (CodigoCombo(combo, i) == codigo) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    combo->setCurrentIndex(-1);
    return false;
}

void PrepararBusquedaArticulo(QComboBox* combo)
{
    if (!combo)
        return;
    PrepararCombo(combo);
    AgregarFilaCombo(combo, QStringLiteral("Codigo"), QStringLiteral("C"));
    AgregarFilaCombo(combo, QStringLiteral("Descripción"), QStringLiteral("D"));
    AgregarFilaCombo(combo, QStringLiteral("Barra Presentación"), QStringLiteral("B"));
    const QString clave = LeerIni(Sesion::gRutaIni, seccionBusqueda(), QStringLiteral("Key"), QStringLiteral("C"));
    // A saved key that matches no row would leave the combo unselected, so it falls back to the
    // code search.
    if (!SeleccionarCodigoCombo(combo, clave))
        SeleccionarCodigoCombo(combo, QStringLiteral("C"));
    combo->setProperty("Tag", CodigoCombo(combo));
}

void GuardarBusquedaArticulo(const QComboBox* combo)
{
    // With nothing selected, the choice saved earlier stays as it was.
    if (!combo || combo->currentIndex() < 0)
        return;
    EscribirIni(Sesion::gRutaIni, seccionBusqueda(), QStringLiteral("Key"), CodigoCombo(combo));
    EscribirIni(Sesion::gRutaIni, seccionBusqueda(), QStringLiteral("Txt"), combo->currentText());
}

}  // namespace Funciones
