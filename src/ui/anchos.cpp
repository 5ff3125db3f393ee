/*
 * Saves and restores the column widths of a tree list in an ini file, one section per user and
 * list name. Both directions build section and key with the same helpers and convert between
 * pixels and twips, so a width survives a change of screen resolution.
 */
#include "ui/anchos.h"

#include "base/ini.h"
#include "base/rutas.h"
#include "base/globales.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTreeView>

namespace Funciones {

namespace {

QString tagOf(const QTreeView* lista, int column)
{
    // Two columns with the same tag would share one key, and the last one saved would win.
    const QVariant tag = lista->model() ? lista->model()->headerData(column, Qt::Horizontal, Qt::UserRole) : QVariant();
    return tag.isValid() && !tag.toString().isEmpty() ? tag.toString() : QString::number(column);
}

QString sectionFor(const QString& nombre) { return Sesion::gIdUsuario + QLatin1Char('-') + nombre; }

QString gridsFile()
{
    return Sesion::gRutaGrids.isEmpty() ? CarpetaConfiguracion() + QStringLiteral("/Grids.Ini") : Sesion::gRutaGrids;
}

int columns(const QTreeView* lista) { return lista->model() ? lista->model()->columnCount() : 0; }

}  // namespace

// At 96 dpi, 100 pixels are 1500 twips, and 1500 twips give 100 pixels back.
int PixelesATwips(const QTreeView* w, int pixeles) { return qRound(pixeles * 1440.0 / w->logicalDpiX()); }
int TwipsAPixeles(const QTreeView* w, int twips) { return qRound(twips * w->logicalDpiX() / 1440.0); }

void GuardarAnchos(QTreeView* lista, const QString& nombre)
{
    if (!lista || columns(lista) == 0) return;
    // The hidden key column must be allowed to be 0 wide.
    lista->header()->setMinimumSectionSize(0);
    lista->setColumnWidth(0, 0);
    for (int c = 0; c < columns(lista); ++c) {
        const int width = lista->isColumnHidden(c) ? 0 : lista->columnWidth(c);
        EscribirIni(gridsFile(), sectionFor(nombre), tagOf(lista, c), QString::number(PixelesATwips(lista, width)));
    }
}

void RestaurarAnchos(QTreeView* lista, const QString& nombre)
{
    if (!lista || columns(lista) == 0) return;
    lista->header()->setMinimumSectionSize(0);
    for (int c = 0; c < columns(lista); ++c) {
        // A column with no saved width gets 1440 twips, one inch: 96 pixels at 96 dpi.
        const int twips = LeerIni(gridsFile(), sectionFor(nombre), tagOf(lista, c), QStringLiteral("1440")).toInt();
        lista->setColumnWidth(c, TwipsAPixeles(lista, twips));
    }
    // Must follow the loop, which may have given the first column the one-inch default.
    lista->setColumnWidth(0, 0);
}

}  // namespace Funciones
