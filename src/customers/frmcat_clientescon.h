#pragma once
#include "customers/frmcat_clientescon_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <array>

class QLabel;
class QLineEdit;

// "Catalogo de Clientes": finds customers by text and opens the customer record and its satellites.
// The list is refilled only by a new search (Enter in tConsulta).
class frmCat_ClientesCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ClientesCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Buscar();
    void Nuevo();
    void Modificar();
    void Direcciones();
    void Contactos();
    void Precursores();

private:
    QLineEdit* tConsulta_ = nullptr;
    ui::Lista<frmCat_ClientesConLogica::Encontrado> lvData_;
};

// "Consulta de Clientes": a customer's main data, read-only, and the way to its information window.
class frmCon_Clientes : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_Clientes(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Buscar();
    void Info();
    void Contactos();
    // The value labels from the selected row.
    void MostrarFila();

private:
    void limpiarEtiquetas();

    QLineEdit* Consulta_ = nullptr;
    ui::Lista<frmCat_ClientesConLogica::Consultado> lvData_;
    std::array<QLabel*, 12> valores_{};
};
