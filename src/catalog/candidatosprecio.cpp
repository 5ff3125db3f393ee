/*
 * Shows the price candidates of a lookup as rows of a tree and reports the user's choice through
 * signals. cargar fills candidatos_ and adds one row per candidate in the same order; elegido
 * relies on that order to get from the current row back to its candidate. Double-click and Enter
 * meet in tomar, which emits tomado with the candidate and the price text on screen.
 * mostrarSinImpuesto must come before cargar, because it does not redraw rows already listed.
 */
#include "catalog/candidatosprecio.h"

#include "ui/messages.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace catalog {

using namespace precios;

CandidatosPrecio::CandidatosPrecio(Entrada entrada, QWidget* parent) : QTreeWidget(parent), entrada_(entrada)
{
    setObjectName(QStringLiteral("lvPrecios"));
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setColumnCount(8);
    // The labels follow the order of the Columna enum; a column added or moved must change in
    // both.
    setHeaderLabels({QStringLiteral("idListaPrecios"), QStringLiteral("Precio_S"), QStringLiteral("Moneda_P"), QStringLiteral("Tasa_T"),
                     QStringLiteral("Tasa_G"), QStringLiteral("LISTADO DE PRECIOS"), QStringLiteral("PRECIO"), QStringLiteral("Minimo")});
    for (int c : {IdListaPrecios, PrecioS, MonedaP, TasaT, TasaG, FinalM}) setColumnHidden(c, true);
    headerItem()->setTextAlignment(Final, Qt::AlignRight | Qt::AlignVCenter);
    // Left on, this would stretch the last visible column, the price, which is meant to keep its
    // 120 pixels while the list name takes the spare width.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(Listado, QHeaderView::Stretch);
    setColumnWidth(Final, 120);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { tomar(); });
}

void CandidatosPrecio::mostrarSinImpuesto(const base::Decimal& iva, const QString& tipoPrecio)
{
    sinImpuesto_ = std::make_pair(iva, tipoPrecio);
}

base::Decimal CandidatosPrecio::mostrado(const CandidatoPrecio& c) const
{
    // The pair holds the tax first and the price type second, the reverse of the order
    // finalDirecta takes them in.
    return sinImpuesto_ ? finalDirecta(c.precioFinal, sinImpuesto_->second, sinImpuesto_->first) : c.precioFinal;
}

bool CandidatosPrecio::cargar(const db::Statement& solicitud, const QString& monedaDocumento)
{
    clear();
    const bool ok = consultarCandidatos(solicitud, candidatos_);
    // Set before the result is tested, so the heading fits the document's currency even when the
    // call failed.
    headerItem()->setText(Final, tituloFinal(entrada_, monedaDocumento));
    if (!ok) return false;
    for (const CandidatoPrecio& c : candidatos_) {
        auto* it = new QTreeWidgetItem(this);
        it->setText(IdListaPrecios, QString::number(c.idListaPrecios));
        it->setText(PrecioS, c.precio.texto());
        it->setText(MonedaP, c.monedaP);
        it->setText(TasaT, c.tasaT.texto());
        it->setText(TasaG, c.tasaG.texto());
        it->setText(Listado, c.listado);
        it->setText(Final, textoFinal(mostrado(c), entrada_));
        it->setTextAlignment(Final, Qt::AlignRight | Qt::AlignVCenter);
        if (c.finalM) it->setText(FinalM, c.finalM->texto());
    }
    if (candidatos_.empty()) {
        Funciones::Mensaje(QStringLiteral("NO HAY PRECIOS DEFINIDOS PARA ESTA PRESENTACION"), QStringLiteral("ERROR"));
        emit sinPrecios();
        return false;
    }
    // With the first row current, Enter takes it without any selection.
    setCurrentItem(topLevelItem(0));
    return true;
}

const CandidatoPrecio* CandidatosPrecio::elegido() const
{
    // The row number is the index into candidatos_, so sorting the tree or adding other top-level
    // rows would pick the wrong candidate. After a failed cargar the tree is empty and this gives
    // nullptr.
    const int i = currentItem() ? indexOfTopLevelItem(currentItem()) : -1;
    return i >= 0 && i < int(candidatos_.size()) ? &candidatos_[size_t(i)] : nullptr;
}

QString CandidatosPrecio::precioMostrado() const
{
    return currentItem() ? currentItem()->text(Final) : QString();
}

void CandidatosPrecio::tomar()
{
    // The signal passes a reference into candidatos_; a receiver that needs the candidate beyond
    // the next cargar must copy it.
    if (const CandidatoPrecio* c = elegido()) emit tomado(*c, precioMostrado());
}

void CandidatosPrecio::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        tomar();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        emit cancelado();
        e->accept();
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

}  // namespace catalog
