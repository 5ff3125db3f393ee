-- Counter customers whose name or tax number holds the text, for the counters' look-up.
CREATE OR REPLACE FUNCTION xopgetclientes_h(p_consulta text DEFAULT '')
RETURNS TABLE ("TCLIENTE" integer, "NOMBRE" text, "NIT" text, "DIRECCION" text, "Telefono" text, "Razon" text,
               "eMail" text, "Registro" text, "Perceptor" text, "FEIdTipoDocumento" text, "FETipoDocumento" text,
               "FENumeroDocumento" text, "PostalCode" text, "Municipio" text, "IdActividad" text, "Actividad" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT c.tcliente, c.nombre, c.nit, nullif(c.direccion, ''), nullif(c.telefono, ''), c.razonsocial, c.mail, c.nrc,
           c.agenteperceptor::text, c.feidtipodocumento, t.tipodocumento, c.fenumerodocumento, c.codigopostal,
           CASE WHEN m.codigopostal IS NOT NULL THEN m.departamento || ', ' || m.municipio END,
           c.idactividad, a.actividad
      FROM clientes c
      LEFT JOIN fe_tipos_documento t ON t.idtipodocumento = c.feidtipodocumento
      LEFT JOIN fesv_municipios m ON m.codigopostal = c.codigopostal
      LEFT JOIN fesv_actividades a ON a.idactividad = c.idactividad
     WHERE c.pos AND c.estado = 'A' AND (coincide(c.nombre, p_consulta) OR coincide(c.nit, p_consulta))
     ORDER BY c.nombre, c.tcliente
     LIMIT 500;
END $$;
