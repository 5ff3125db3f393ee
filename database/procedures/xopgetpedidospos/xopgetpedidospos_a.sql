-- 'A' takes an order over for the counter that sends its current lock code: under the order's row
-- lock, so of two counters taking one order at once the first wins and the second is told it is held.
-- The order gets a new lock code from the server (LockCode); what the counter held under its old code
-- is released as closing the counter would. A refused take-over changes nothing: the counter keeps
-- its sale and its code. An order refused on price goes back into entry, its approvals voided.
CREATE OR REPLACE FUNCTION xopgetpedidospos_a(p_lockcode text, p_serie text, p_numero integer)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "LockCode" text, "IDVENDEDOR" text, "tCliente" integer, "tNombre" text,
               "tDireccion" text, "tNit" text, "Telefono" text, "eMail" text, "PostalCode" text, "Municipio" text,
               "IdActividad" text, "Actividad" text, "FEIdTipoDocumento" text, "FETipoDocumento" text,
               "FENumeroDocumento" text, "IdTipoPago" integer) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_serie text := btrim(coalesce(p_serie, ''));
    v_p pedidos_enc;
    v_motivo text;
    v_lock text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM4') THEN
        RETURN QUERY SELECT 1, texto_sin_acceso('VM4'), NULL::text, NULL::text, NULL::integer, NULL::text, NULL::text,
                            NULL::text, NULL::text, NULL::text, NULL::text, NULL::text, NULL::text, NULL::text, NULL::text,
                            NULL::text, NULL::text, NULL::integer;
        RETURN;
    END IF;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = v_serie AND p.numero = p_numero FOR UPDATE;
    v_motivo := pos_no_recuperable(v_p, v_serie, nullif(btrim(coalesce(p_lockcode, '')), ''));
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT 1, v_motivo, NULL::text, NULL::text, NULL::integer, NULL::text, NULL::text,
                            NULL::text, NULL::text, NULL::text, NULL::text, NULL::text, NULL::text, NULL::text, NULL::text,
                            NULL::text, NULL::text, NULL::integer;
        RETURN;
    END IF;

    PERFORM pos_soltar(btrim(coalesce(p_lockcode, '')), v_serie, p_numero);
    v_lock := nuevo_lockcode();
    UPDATE pedidos_enc p SET lockcode = v_lock, cierre_pos = NULL,
           estado = CASE WHEN p.estado = 'R' THEN 'P' ELSE p.estado END,
           reqprecio = CASE WHEN p.estado = 'R' THEN false ELSE p.reqprecio END,
           autprecio = CASE WHEN p.estado = 'R' THEN NULL ELSE p.autprecio END,
           idusuarioprecio = CASE WHEN p.estado = 'R' THEN NULL ELSE p.idusuarioprecio END,
           fecha_precio = CASE WHEN p.estado = 'R' THEN NULL ELSE p.fecha_precio END
     WHERE p.serie = v_serie AND p.numero = p_numero;

    RETURN QUERY
    SELECT 0, ''::text, v_lock, p.idvendedor, c.tcliente, coalesce(p.tnombre, c.nombre), coalesce(p.tdireccion, c.direccion),
           coalesce(p.tnit, c.nit), c.telefono, c.mail, c.codigopostal,
           CASE WHEN m.codigopostal IS NOT NULL THEN m.departamento || ', ' || m.municipio END,
           c.idactividad, ac.actividad, p.feidtipodocumento, t.tipodocumento, p.fenumerodocumento, p.idtipopago::integer
      FROM pedidos_enc p
      LEFT JOIN clientes c ON c.idcliente = p.idcliente
      LEFT JOIN fe_tipos_documento t ON t.idtipodocumento = p.feidtipodocumento
      LEFT JOIN fesv_municipios m ON m.codigopostal = c.codigopostal
      LEFT JOIN fesv_actividades ac ON ac.idactividad = c.idactividad
     WHERE p.serie = v_serie AND p.numero = p_numero;
END $$;
