#pragma once
#include "catalog/frmcat_listaspreciocon_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <functional>
#include <vector>

class QLineEdit;
class QToolBar;

namespace ui {
class Grilla;
}

// "Listados de Precios" (VC2): the price lists, their header form and the windows of a list's lines,
// customers and authorizations. The decisions are in frmCat_ListasPreciosConLogica.
class frmCat_ListasPreciosCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosCon(const shell::ArgumentosVentana& argumentos = {});

    // Reloads the grid with the current filter (the header form after a save, the import when it ends).
    void GetDataLPE();
    // A toolbar button by its key ("N", "M", "E", "I", "Ad", "Z", "C", "A", "Au", "XLS", "S").
    void Toolbar1_ButtonClick(const QString& clave);

    // The negotiated-price import "Cargar" runs; its button is disabled while nobody provides it.
    using CargaPrecios = std::function<void(frmCat_ListasPreciosCon* catalogo)>;
    static void FijarCargaPrecios(CargaPrecios carga);

private:
    void construir();
    const frmCat_ListasPreciosConLogica::Lista* seleccionada() const;
    void imprimir(const frmCat_ListasPreciosConLogica::Lista& l);

    QLineEdit* Consulta_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
    QToolBar* Toolbar1_ = nullptr;
    std::vector<frmCat_ListasPreciosConLogica::Lista> listas_;
};
