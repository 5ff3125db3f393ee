-- The list of cuts made between two dates, of one type, for one seller or all (empty code).
CREATE OR REPLACE FUNCTION xopgetventascomisiones_01(p_fechainicial date, p_fechafinal date, p_tipo text DEFAULT 'V',
                                                     p_idvendedor text DEFAULT '', p_usuario text DEFAULT NULL)
RETURNS TABLE ("IdCorte" integer, "Fecha" timestamp, "CorteAl" date, "IdVendedor" text, "Vendedor" text,
               "IdUsuarioEmite" text, "Moneda" text, "Tipo" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario  text := sesion_usuario(p_usuario);
    v_vendedor text := upper(btrim(coalesce(p_idvendedor, '')));
BEGIN
    RETURN QUERY
    SELECT c.idcorte, c.fecha, c.cortea, c.idvendedor, v.nombre, c.idusuarioemite, c.idmoneda, c.tipo::text
    FROM comisiones_cortes c JOIN vendedores v ON v.idvendedor = c.idvendedor
    WHERE c.fecha >= p_fechainicial AND c.fecha < p_fechafinal + 1
      AND c.tipo = upper(btrim(coalesce(p_tipo, 'V')))
      AND (v_vendedor = '' OR c.idvendedor = v_vendedor)
    ORDER BY c.idcorte;
END $$;
