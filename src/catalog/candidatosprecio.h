#pragma once
#include "catalog/precios.h"

#include <QTreeWidget>
#include <optional>
#include <vector>

namespace catalog {

// The candidate list a line-entry window embeds (its `lvPrecios`): every candidate of the price
// lookup in the order the database gives them, the list's name and the price shown, the values
// that go back with the line kept in hidden columns. Enter or a double-click takes the current
// candidate; with no candidate the user is told and the window closes (sinPrecios).
class CandidatosPrecio : public QTreeWidget {
    Q_OBJECT
public:
    // Hidden columns first, then "LISTADO DE PRECIOS" and the price.
    enum Columna { IdListaPrecios, PrecioS, MonedaP, TasaT, TasaG, Listado, Final, FinalM };

    explicit CandidatosPrecio(precios::Entrada entrada, QWidget* parent = nullptr);

    // Direct line entry of an order priced without tax: FINAL is shown without it.
    void mostrarSinImpuesto(const base::Decimal& iva, const QString& tipoPrecio);

    // Runs the request and lists the candidates, the first one current. False when the call failed
    // (already shown) or nothing came back: then "NO HAY PRECIOS DEFINIDOS PARA ESTA PRESENTACION" is
    // shown and sinPrecios() emitted.
    bool cargar(const db::Statement& solicitud, const QString& monedaDocumento);

    const std::vector<precios::CandidatoPrecio>& candidatos() const { return candidatos_; }
    // The current candidate, or nullptr.
    const precios::CandidatoPrecio* elegido() const;
    // Its price as the list shows it: what goes into the price box.
    QString precioMostrado() const;

signals:
    void tomado(const catalog::precios::CandidatoPrecio& candidato, const QString& precioMostrado);
    void sinPrecios();
    void cancelado();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void tomar();
    base::Decimal mostrado(const precios::CandidatoPrecio& c) const;

    precios::Entrada entrada_;
    std::optional<std::pair<base::Decimal, QString>> sinImpuesto_;
    std::vector<precios::CandidatoPrecio> candidatos_;
};

}  // namespace catalog
